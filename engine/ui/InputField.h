#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/Align.h"
#include "engine/ui/Color.h"

namespace eng {

// A one-line text box. A tap focuses it; typing, Backspace and Enter then go to it (Enter or a
// tap elsewhere ends the edit). It draws its own text (or the placeholder) inside its
// rectangle; put an Image on the same object for its box. It is a raycast target itself.
class InputField : public Component {
 public:
  InputField() = default;
  explicit InputField(std::string placeholderText) : placeholder(std::move(placeholderText)) {}

  std::string text;
  std::string placeholder;
  bool password = false;
  // Most characters (code points) the text may hold; 0 for no limit.
  int characterLimit = 0;
  bool interactable = true;
  int fontSize = 28;
  Color textColor = Color::Black;
  Color placeholderColor = Color::Grey;
  Align alignment = Align::Left;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  bool isFocused() const { return focused_; }
  // Takes the typing focus from code (EventSystem::Focus); false when it cannot.
  bool Focus();
  // What is drawn for the text: one "•" per character when it is a password.
  std::string displayText() const;
  // Replaces the text, held to the limit; raises onValueChanged when it changed.
  void SetText(std::string value);
  // Typed text appended at the end, control characters dropped, held to the limit.
  void Insert(std::string_view typed);
  // Removes the last character (a whole UTF-8 sequence).
  void Backspace();

  void AddLook(LookHash& look) const override {
    look.Add(text, placeholder, password, fontSize, textColor, placeholderColor, alignment, focused_);
  }
  std::shared_ptr<Component> Clone() const override;

 private:
  friend class EventSystem;
  void SetFocused(bool on);
  bool focused_ = false;
};

}  // namespace eng
