#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// One line of typed text. A click gives it the keyboard, which bound keys then leave alone; Enter, Escape or a touch
/// elsewhere takes that away.
class TextField final : public Widget, public PointerHandler {
public:
    [[nodiscard]] bool IsEditing() const;
    void OnPointerClick(const PointerEvent& event) override;

    std::string text;
    /// Shown while the text is empty.
    std::string placeholder;
    size_t maxCharacters = 64;
    Ref<Label> label;
    Event<const std::string&> eventChanged;

private:
    void OnUpdate() override;
    void OnDisable() override;
    void TakeTyping();
};

}  // namespace engine
