/*
 * Edits a line of text while it owns the router's one keyboard slot. `OnUpdate` takes typing first
 * and then rewrites the label, so the caret vanishes in the update that ends editing, and it never
 * enters `text`.
 */
#include "engine/ui/TextField.h"

#include "engine/ui/Interface.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

constexpr float kPlaceholderAlpha = 0.4f;

Ref<Component>& KeyboardOwner() {
    return Global<Interface>().router.keyboardOwner;
}

}  // namespace

bool TextField::IsEditing() const {
    return KeyboardOwner() == this;
}

void TextField::OnPointerClick(const PointerEvent&) {
    KeyboardOwner() = this;
}

void TextField::OnUpdate() {
    if (IsEditing()) TakeTyping();
    if (!label) return;
    const bool prompting = text.empty() && !IsEditing();
    label->text = prompting ? placeholder : IsEditing() ? text + "|" : text;
    label->color.a = prompting ? kPlaceholderAlpha : 1;
}

void TextField::OnDisable() {
    // Another field may own the slot by now and must keep it.
    if (IsEditing()) KeyboardOwner() = nullptr;
}

void TextField::TakeTyping() {
    const std::string before = text;
    if (Input::WasPressed(Key::Backspace) && !text.empty()) {
        text.resize(Utf8Prefix(text, Utf8Length(text) - 1).size());
    }
    // `Utf8Prefix` views the temporary sum, so the copy must be made within this statement.
    if (!Input::TypedText().empty()) text = std::string(Utf8Prefix(text + Input::TypedText(), maxCharacters));
    if (Input::WasPressed(Key::Enter) || Input::WasPressed(Key::Escape)) KeyboardOwner() = nullptr;
    if (text != before) eventChanged.Raise(text);
}

}  // namespace engine
