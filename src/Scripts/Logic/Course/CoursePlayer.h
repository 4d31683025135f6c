#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"

namespace Game {

class CourseCompanion;

/// Starts the player at the stored checkpoint, and stores each higher one that is reached. In a course whose rules
/// have `wayBack`, it is the way back: the advert revives the player at their checkpoint; a decline after a death, or
/// over the start area, sends them to the start, and elsewhere lets them go on from where they stand or will land or,
/// with nothing below, from the checkpoint nearest.
class CoursePlayer : public Component, public IStageSkipper, public IWayBack {
public:
    virtual void InitCharacter();
    void SkipStage() override;

    [[nodiscard]] bool HasSomewhereToGoBack() const override;
    void GoBack() override;
    [[nodiscard]] Decline WhatDeclineDoes() const override;
    void GiveUp() override;
    [[nodiscard]] bool AwaitsAnswer() const override;

    /// The companion of the body being played.
    Ref<CourseCompanion> character;

protected:
    void OnStart() override { InitCharacter(); }
    /// Puts a body's companion on the stored checkpoint and follows its progress from then on.
    void Follow(CourseCompanion& companion);
    /// Draws the eye to the skip and skin buttons.
    static void HighlightButtons();

    /// Every assignment of a followed companion's checkpoint, progress or not.
    virtual void OnCheckpointChanged(CourseCompanion& companion);
    /// A checkpoint beyond the first has been stored and celebrated.
    virtual void ShowCheckpointAdvert() {}
    virtual void LogCheckpoint(int index) = 0;

private:
    [[nodiscard]] bool LiesDead() const;
};

}  // namespace Game
