/*
 * Edits the text and reports changes. Insert and Backspace build a new string and pass it to
 * SetText, which applies the limit and raises the event; the event system switches the focus
 * through SetFocused.
 */
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"

namespace eng {

namespace {

std::string withoutControls(std::string_view typed) {
  std::string out;
  for (char c : typed) {
    auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, which keeps multi-byte UTF-8 characters whole; tabs and line breaks
    // are dropped.
    if (byte >= 0x20 && byte != 0x7f) out += c;
  }
  return out;
}

}  // namespace

std::string InputField::displayText() const {
  if (!password) return text;
  std::string dots;
  for (std::size_t i = utf8::Length(text); i > 0; --i) dots += "\u2022";
  return dots;
}

void InputField::SetText(std::string value) {
  if (characterLimit > 0) value = std::string(utf8::Prefix(value, static_cast<std::size_t>(characterLimit)));
  // Compared after the cut: with a limit of 3, typing "d" after "abc" gives "abc" again and raises
  // nothing.
  if (value == text) return;
  text = std::move(value);
  onValueChanged.Raise(text);
}

void InputField::Insert(std::string_view typed) { SetText(text + withoutControls(typed)); }

void InputField::Backspace() {
  if (text.empty()) return;
  // Shortened in a copy, since SetText would see no change if text itself were edited.
  std::string shorter = text;
  utf8::PopBack(shorter);
  SetText(std::move(shorter));
}

bool InputField::Focus() { return Engine::Exists() && Engine::Get().events().Focus(this); }

void InputField::SetFocused(bool on) {
  if (focused_ == on) return;
  focused_ = on;
  if (!on) onEndEdit.Raise(text);
}

std::shared_ptr<Component> InputField::Clone() const {
  auto copy = CloneAs<InputField>(*this);
  static_cast<InputField&>(*copy).focused_ = false;
  return copy;
}

}  // namespace eng
