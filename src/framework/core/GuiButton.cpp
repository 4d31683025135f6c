#include "framework/core/GuiButton.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace Ostrel {

Ref<engine::Button> GuiButton::Button() {
    if (!_button) _button = object.GetInChildren<engine::Button>();
    return _button;
}

void GuiButton::OnCreate() {
    if (!Button()) return engine::Log::Error("{} has no button to listen to", DebugName());
    Button()->eventClick.Add(this, &GuiButton::Button_OnClick);
}

void GuiButtonOpenUrl::Button_OnClick() {
    Device::Current().OpenLink(_strUrl);
}

}  // namespace Ostrel
