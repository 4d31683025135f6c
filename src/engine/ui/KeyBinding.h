#pragma once

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Lets a key press its object's pointer handlers as a finger would, though `Input` shows no touch. The key goes to
/// the top-most element bound to it that a finger could press at that moment.
class KeyBinding final : public Widget {
public:
    explicit KeyBinding(Key boundKey) : key(boundKey) {}

    Key key;
};

}  // namespace engine
