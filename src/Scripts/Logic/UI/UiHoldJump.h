#pragma once

#include "Scripts/Game.h"
#include "engine/ui/Image.h"

namespace Game {

/// Shows how far a hold jump is charged.
class UiHoldJump final : public Component {
public:
    void FillHoleJump(float fraction) { imgFill->fillAmount = fraction; }
    void Reset() { FillHoleJump(0); }

    Ref<Image> imgFill;
};

/// Marks the fill of a hold-jump gauge, and does nothing itself.
class JumpHoldProgress final : public Component {
public:
    Ref<Image> imgFill;
};

}  // namespace Game
