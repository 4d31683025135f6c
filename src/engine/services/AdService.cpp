/*
 * Keeps one slot per format and plays the part of an ad network with real-time delays. A load ends
 * in FinishLoad, which marks the slot loaded or failed. Show uses that load up and opens the
 * advert, and Open passes the advert's own events on to the slot's listeners. Banners and
 * rectangles share the load path, but their panel stays and is switched on and off by
 * SetPanelVisible.
 */
#include "engine/services/AdService.h"

#include "engine/core/Resources.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

constexpr const char* kNetworkName = "House";
constexpr float kInitializeSeconds = 0.1f;
constexpr float kLoadSeconds = 0.25f;
/// The first one is shown as soon as it has loaded, and should not cover the studio's logo.
constexpr float kAppOpenLoadSeconds = 4;

// Interstitial, rewarded and app-open adverts share one template; the advert's format makes the
// difference between them.
const char* TemplateOf(AdFormat format) {
    if (format == AdFormat::Banner) return AdPanel::kBannerTemplate;
    return format == AdFormat::Rectangle ? AdPanel::kRectangleTemplate : FullScreenAdvert::kTemplate;
}

// Uses up one injected fault for each attempt: with a count of 2 the next two attempts fail and
// the third goes through.
bool TakeFault(int& remaining) {
    if (remaining <= 0) return false;
    --remaining;
    return true;
}

}  // namespace

void AdService::Initialize() {
    AfterRealTime(this, kInitializeSeconds, [this] { eventInitialized.RaiseGuarded(); });
}

void AdService::Load(AdFormat format, const std::string& unitId) {
    Slot& slot = SlotOf(format);
    // Such a call is dropped without any event. A second unit id given while the slot is loading
    // or loaded is dropped too, so the slot keeps the first id.
    if (unitId.empty() || slot.loading || slot.loaded) return;
    slot.unitId = unitId;
    slot.loading = true;
    const float seconds = format == AdFormat::AppOpen ? kAppOpenLoadSeconds : kLoadSeconds;
    AfterRealTime(this, seconds, [this, format] { FinishLoad(format); });
}

void AdService::FinishLoad(AdFormat format) {
    Slot& slot = SlotOf(format);
    slot.loading = false;
    slot.loaded = !TakeFault(slot.faults.loads) && Resources::Find<Template>(TemplateOf(format));
    // A panel that was asked for before its load had finished appears here, before the listeners
    // hear of the load.
    SetPanelVisible(format, slot.wanted);
    (slot.loaded ? slot.events.loaded : slot.events.loadFailed).RaiseGuarded();
}

bool AdService::IsReady(AdFormat format, const std::string& unitId) {
    const Slot& slot = SlotOf(format);
    // The advert on screen is shared by the formats, so an open interstitial also makes a loaded
    // rewarded advert not ready.
    return slot.loaded && slot.unitId == unitId && !_onScreen;
}

void AdService::Show(AdFormat format, const std::string& unitId) {
    Slot& slot = SlotOf(format);
    const bool ready = IsReady(format, unitId);
    // A failed display uses up the load as well, and a new Load is needed. A call that was not
    // ready leaves the slot loaded, so it can be shown later.
    if (ready) slot.loaded = false;
    if (ready && !TakeFault(slot.faults.displays) && Guarded(this, [&] { Open(format); })) {
        slot.events.displayed.RaiseGuarded();
        PayRevenue(format);
    } else {
        // Reported after Show has returned, whereas a success is reported from within it. The
        // captured slot stays valid because the slots are a fixed array in the service.
        AfterRealTime(this, 0, [&slot] { slot.events.displayFailed.RaiseGuarded(); });
    }
}

void AdService::Open(AdFormat format) {
    Template::Named(TemplateOf(format)).Instantiate({}, [&](SceneObject& root) {
        _onScreen = root.Add<FullScreenAdvert>(format);
    });
    AdEvents& events = Events(format);
    _onScreen->eventClicked.Add(this, [&events] { events.clicked.RaiseGuarded(); });
    if (format == AdFormat::Rewarded) {
        _onScreen->eventPlayed.Add(this, [&events] { events.rewardReceived.RaiseGuarded(); });
    }
    _onScreen->eventClosed.Add(this, [this, &events] {
        // Cleared before the notice goes out, so that a listener to hidden can show the next
        // advert at once.
        _onScreen = nullptr;
        events.hidden.RaiseGuarded();
    });
}

void AdService::CreatePanel(AdFormat format, const std::string& unitId, AdPosition position) {
    Slot& slot = SlotOf(format);
    // The panel is made once: a later call keeps it and its first position and only asks for a
    // load. Without a template no panel is made, but the load still runs and reports its failure.
    if (const auto recipe = Resources::Find<Template>(TemplateOf(format)); recipe && !slot.panel) {
        SceneObject& made = recipe->Instantiate({}, [&](SceneObject& root) {
            slot.panel = root.Add<AdPanel>();
            root.SetActive(false);
        });
        made.KeepAcrossScenes();
        slot.panel->position = position;
        slot.panel->eventImpression.Add(this, [this, format] { PayRevenue(format); });
    }
    Load(format, unitId);
}

void AdService::SetPanelVisible(AdFormat format, bool visible) {
    Slot& slot = SlotOf(format);
    slot.wanted = visible;
    // Both conditions are needed, since the wish to show may come before the load or after it.
    if (slot.panel) slot.panel->object.SetActive(visible && slot.loaded);
}

void AdService::PayRevenue(AdFormat format) {
    const Slot& slot = SlotOf(format);
    slot.events.revenuePaid.RaiseGuarded({slot.unitId, kNetworkName, "", revenuePerImpression});
}

}  // namespace engine
