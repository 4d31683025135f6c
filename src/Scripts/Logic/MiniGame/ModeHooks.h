#pragma once

#include <memory>

#include "Scripts/Game.h"
#include "Scripts/Logic/Skin/SkinConfig.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/audio/AudioConfig.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace Game {

// The calls that shared code makes into the modes. A mode implements one on any component of its scene.

class Zadera_Checkpoint;

/// The scene's component that implements `Hook`, active or not; none when there is none. It is remembered, and a
/// search that found nothing is not repeated within the frame.
template <class Hook>
Ref<Hook> FindHook() {
    struct Slot {
        Ref<Hook> hook;
        std::optional<uint64_t> missedInFrame;
    };
    Slot& slot = Global<Slot>();
    if (!slot.hook && slot.missedInFrame != Time::FrameCount()) {
        slot.hook = Scenes::FindFirst<Hook>(Inactive::Include);
        if (!slot.hook) slot.missedInFrame = Time::FrameCount();
    }
    return slot.hook;
}

/// The mode's screen, told when the mode's checkpoint index has been stored.
class IProgressScreen {
public:
    virtual ~IProgressScreen() = default;
    virtual void UpdateProgress() = 0;
};

/// What declining the way back does. The go-back popup's decline button says it.
enum class Decline {
    /// The player goes to the start, and the stored progress is forgotten.
    ToStart,
    /// The player goes on from where they stand, or will land, and the checkpoint nearest there is stored.
    GoOnFromHere,
    /// With nothing below to land on, the player is put on the checkpoint nearest, which is stored.
    GoOnFromNearestCheckpoint,
    /// The player stays where they are, and the stored progress is forgotten.
    ForgetProgress,
};

/// The way back that a mode whose rules have `wayBack` offers after a death or a long fall: the go-back popup's two
/// answers. The popup asks this, and nothing else, of the mode.
class IWayBack {
public:
    virtual ~IWayBack() = default;
    /// A checkpoint has been reached, so that there is something to go back to. Without one the way back is not
    /// offered: the player gets what declining gives.
    [[nodiscard]] virtual bool HasSomewhereToGoBack() const = 0;
    /// The advert has been watched: the player goes back to the highest checkpoint.
    virtual void GoBack() = 0;
    /// What `GiveUp` would do now.
    [[nodiscard]] virtual Decline WhatDeclineDoes() const = 0;
    virtual void GiveUp() = 0;
    /// The player lies dead, and nothing but an answer brings them back.
    [[nodiscard]] virtual bool AwaitsAnswer() const = 0;
};

/// Grants the reward of the skip-stage popup.
class IStageSkipper {
public:
    virtual ~IStageSkipper() = default;
    /// Revives the player at the checkpoint after the stored one, or at the last.
    virtual void SkipStage() = 0;
};

/// A course companion, the one writer of its course's stored progress. Not found per scene: it sits on each body,
/// beside its `Character`.
class ICheckpointKeeper {
public:
    virtual ~ICheckpointKeeper() = default;
    virtual void SetCheckpointCurrent(Ref<Zadera_Checkpoint> checkpoint) = 0;
    /// The player starts the course over: the stored progress is forgotten and the first checkpoint is current.
    virtual void StartOver() = 0;
    /// The player goes back to checkpoint `index`: it is stored, lower or not, and the one before it is current.
    virtual void GoBackTo(int index) = 0;
};

class ISpiderMode {
public:
    virtual ~ISpiderMode() = default;
    /// A pointer is down on an interface element that must not shoot a web.
    [[nodiscard]] virtual bool IsPointerUi() const = 0;
    /// Makes `element` such an element.
    virtual void AddPointerCheck(SceneObject& element) = 0;
    virtual void AddBotBrain(SceneObject& body) = 0;
    // Pooled: the taker switches the object on, and off to give it back.
    virtual Ref<LineRenderer> GetRope() = 0;
    virtual Ref<SceneObject> GetWeb() = 0;

    std::shared_ptr<AudioConfig> sfxZaderaShot;
    std::shared_ptr<AudioConfig> sfxZaderaSilk;
};

class IFrogMode {
public:
    virtual ~IFrogMode() = default;
    /// The player has landed, 1 m below `position`.
    virtual void PlayVFXJump(Vec3 position) = 0;
    /// The first-start camera flight has ended: open the tutorial.
    virtual void OpenTTR() = 0;

    /// Jumps are charged by holding the button.
    bool useHoldJump = false;
};

class IGooseMode {
public:
    virtual ~IGooseMode() = default;
    /// The player has landed at `position`.
    virtual void PlayFXLand(Vec3 position) = 0;
    /// The player has fallen into the start area: count down to the start.
    virtual void ActiveTxtGoBack() = 0;
};

class IDeerMode {
public:
    virtual ~IDeerMode() = default;
    /// The skill button went down: end the tutorial if it is up, then swap the bodies.
    virtual void SwapBody() = 0;
    [[nodiscard]] virtual bool IsHuman() const = 0;
    virtual void ActiveVfxRunHuman(bool active) = 0;
    virtual void ActiveVfxSpeedLine(bool active) = 0;
    virtual void DressBothBodies(const SkinRef& skin) = 0;
};

class IFishMode {
public:
    virtual ~IFishMode() = default;
    /// The experience has been stored.
    virtual void SetUp() = 0;
};

/// Whether the mode lets jumps be charged and its manager asks for it.
bool UsesHoldJump();

}  // namespace Game
