#pragma once

#include "Scripts/Game.h"

namespace Game {

/// What the player's controls ask of a body in one frame.
struct CharacterKCInputPlayer {
    /// The stick as (right, 0, forward), no longer than 1.
    [[nodiscard]] Vec3 MoveInput() const { return ClampLength(Vec3(moveAxisRight, 0, moveAxisForward), 1); }
    /// The way the camera faces across the plane of `up`; for one that looks straight down, the top of its picture.
    [[nodiscard]] Vec3 CameraPlanarDirection(Vec3 up) const;
    void Reset() { *this = {.jetpackDown = jetpackDown}; }

    float moveAxisForward = 0;
    float moveAxisRight = 0;
    float holdTime = 0;  ///< the charge of a hold jump, 0 to 1
    Quat cameraRotation = kNoRotation;
    bool jumpDown = false;  ///< for one frame to a press
    bool jumpUp = false;    ///< for one frame to a release
    bool jetpackDown = false;
    bool skillDown = false;
};

/// What a bot's brain asks of its body in one frame. The vectors are in world space.
struct CharacterKCInputAI {
    void ResetInput() { *this = {.holdTime = holdTime}; }

    Vec3 moveVector = kZero;
    Vec3 lookVector = kZero;
    bool jump = false;
    bool fly = false;
    bool jumpDown = false;  ///< lets a hold jump go, charged by `holdTime`
    float holdTime = 1;
};

}  // namespace Game
