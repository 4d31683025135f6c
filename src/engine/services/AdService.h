#pragma once

#include <array>
#include <string>

#include "engine/core/Global.h"
#include "engine/services/Advert.h"

namespace engine {

struct AdInfo {
    std::string unitId;
    std::string networkName;
    std::string placement;
    double revenue = 0;  ///< US dollars
};

/// The notices of one format.
struct AdEvents {
    Event<> loaded, loadFailed, displayed, displayFailed, clicked, rewardReceived, hidden;
    Event<const AdInfo&> revenuePaid;
};

/// Ad mediation that serves the game's own house adverts, one unit to a format. Their looks are the templates named
/// in Advert.h; a load fails when its template is not registered. Loads and failures are reported in later frames.
class AdService final : public Object {
public:
    /// How many of the coming attempts are made to fail.
    struct Faults {
        int loads = 0;
        int displays = 0;
    };

    static AdService& Current() { return Global<AdService>(); }

    void Initialize();
    AdEvents& Events(AdFormat format) { return SlotOf(format).events; }
    Faults& InjectedFaults(AdFormat format) { return SlotOf(format).faults; }

    // Full-screen formats.
    void Load(AdFormat format, const std::string& unitId);
    /// Loaded, and no other full-screen advert is up.
    [[nodiscard]] bool IsReady(AdFormat format, const std::string& unitId);
    void Show(AdFormat format, const std::string& unitId);
    [[nodiscard]] Ref<FullScreenAdvert> OnScreen() const { return _onScreen; }

    // The banner and the rectangle. A new panel is hidden; without one, showing does nothing.
    void CreatePanel(AdFormat format, const std::string& unitId, AdPosition position);
    [[nodiscard]] Ref<AdPanel> Panel(AdFormat format) { return SlotOf(format).panel; }
    void SetPanelVisible(AdFormat format, bool visible);

    Event<> eventInitialized;
    /// House adverts earn nothing.
    double revenuePerImpression = 0;

private:
    struct Slot {
        AdEvents events;
        Faults faults;
        std::string unitId;
        bool loading = false;
        bool loaded = false;
        bool wanted = false;
        Ref<AdPanel> panel;
    };

    Slot& SlotOf(AdFormat format) { return _slots[static_cast<size_t>(format)]; }
    void FinishLoad(AdFormat format);
    void Open(AdFormat format);
    void PayRevenue(AdFormat format);

    std::array<Slot, static_cast<size_t>(AdFormat::Count)> _slots;
    Ref<FullScreenAdvert> _onScreen;
};

}  // namespace engine
