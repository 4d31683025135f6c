#pragma once

#include "Scripts/Factory/Factory.h"

namespace Game {

/// Templates and effects that code makes by itself. Each is looked up when it is asked for.
struct FactoryPrefab : Factory<FactoryPrefab> {
    static constexpr std::string_view kLookupName = "Game.FactoryPrefab";
    static FactoryPrefab Read(const JsonAsset& json) { return {{}, json}; }

    static Template gameInit() { return NamedTemplate(Asset().names["gameInit"]); }
    static Template boomFX() { return NamedTemplate(Asset().names["boomFX"]); }
    static Template boomPrinceFX() { return NamedTemplate(Asset().names["boomPrinceFX"]); }
    static Template contiFx() { return NamedTemplate(Asset().names["contiFX"]); }
    [[nodiscard]] Template princessPref() const { return NamedTemplate(names["princessPref"]); }

    // The asset may leave these out; they are empty then.
    static Template uiNotificationText() {
        const JsonAsset& names = Asset().names;
        return names.Has("uiNotificationText") ? NamedTemplate(names["uiNotificationText"]) : Template();
    }
    /// An address in `Resources`, as is `ratingView`.
    static std::string adsBreakPopup() { return Asset().names.Get("adsBreakPopup", ""); }
    static std::string ratingView() { return Asset().names.Get("ratingView", ""); }

    JsonAsset names;
};

}  // namespace Game
