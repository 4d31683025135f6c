#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "framework/core/MonoBase.h"

namespace Ostrel {

/// Routes the click of the button on its object, or on an active child, to `Button_OnClick`.
class GuiButton : public MonoBase {
public:
    Ref<engine::Button> Button();
    virtual void Button_OnClick() {}

    Ref<engine::Button> _button;

protected:
    /// Logs an error when there is no button.
    void OnCreate() override;
};

class GuiButtonOpenUrl final : public GuiButton {
public:
    void Button_OnClick() override;

    std::string _strUrl;
};

}  // namespace Ostrel
