#pragma once

#include "engine/ui/Label.h"
#include "framework/core/MonoBase.h"

namespace Ostrel {

/// Cached access to the label on its object.
class GuiText : public MonoBase {
public:
    Ref<Label> Text() {
        if (!_text) _text = object.Get<Label>();
        return _text;
    }

    Ref<Label> _text;

protected:
    void OnCreate() override { Text(); }
};

}  // namespace Ostrel
