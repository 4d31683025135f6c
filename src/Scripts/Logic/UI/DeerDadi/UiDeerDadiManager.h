#pragma once

#include "Scripts/Logic/UI/Course/ProgressScreen.h"
#include "engine/scene/Template.h"

namespace Game {

/// The deer course's screen, with the guide that teaches the swap.
class UiDeerDadiManager final : public CountdownScreen {
public:
    UiDeerDadiManager();

    /// Shows the guide and locks the player, or the reverse.
    void ActiveTTR(bool active);

    Template ttrGuid;
    /// Where the guide is shown.
    Ref<SceneObject> ttrParent;
    Ref<SceneObject> backGroundShadow;
    /// The guide, while it is shown.
    Ref<SceneObject> ttr;
};

}  // namespace Game
