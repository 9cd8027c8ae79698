/*
 * Keeps a typed string and mirrors it in a label, a placeholder and a caret. Selection drives it:
 * being selected starts the editing, every frame spent selected passes that frame's input events
 * to the edit step, and losing the selection ends it. Typing and erasing both go through the
 * public setter, which updates the display before it tells listeners.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/define_component.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr float kBlinkPeriod = 1;

// The first `count` characters.
std::string Truncated(std::string_view text, int count) {
  // A count of zero or less gives an empty string, and Edit relies on that for a full or an empty
  // field.
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) PopCharacter(rest);
  return std::string(text.substr(0, text.size() - rest.size()));
}

int CountCharacters(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) PopCharacter(text);
  return count;
}

}  // namespace

DEFINE_COMPONENT(InputField, Control, value_, onChanged, maxLength, label_, placeholder_, caret_);

InputField::InputField() { dips = false; }

void InputField::OnCreated() {
  Control::OnCreated();
  if (label_) label_->colorTags = false;
  Show();
}

void InputField::OnDisabled() {
  Control::OnDisabled();
  is_editing_ = false;
  Show();
}

void InputField::SetValue(std::string value) {
  if (value == value_) return;
  value_ = value;
  Show();
  onChanged.Raise(value);
}

void InputField::OnSelect() {
  is_editing_ = IsUsable();
  last_edit_time_ = Time::RealNow();
}

void InputField::OnUpdateSelected() {
  for (const InputEvent& event : Input::Get().Events()) {
    if (is_editing_) Edit(event);
  }
  Show();
}

void InputField::OnDeselect() {
  is_editing_ = false;
  Show();
}

void InputField::Edit(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Text) {
    // With maxLength 32 and 30 characters present, 5 typed ones are cut to 2. A value already over
    // the limit is kept, and nothing is added to it.
    SetValue(value_ + Truncated(event.text, maxLength - CountCharacters(value_)));
  } else if (event.kind != InputEvent::Kind::Key) {
    return;
  } else if (event.key == Key::Backspace) {
    // On an empty value the count is -1, the result equals the old value, and SetValue returns
    // without raising onChanged.
    SetValue(Truncated(value_, CountCharacters(value_) - 1));
  } else if (event.key == Key::Enter || event.key == Key::Escape) {
    // Deselecting calls OnDeselect at once, so the is_editing_ check in OnUpdateSelected drops the
    // rest of this frame's events.
    PointerDispatcher::Get().Select({});
  }
  last_edit_time_ = Time::RealNow();
}

void InputField::Show() {
  if (label_) label_->text = value_;
  if (placeholder_) placeholder_->SetActive(value_.empty() && !is_editing_);
  if (!caret_) return;
  // The time counts from the last edit, so the caret shows for the first half second after each
  // keystroke.
  caret_->SetActive(is_editing_ &&
                    std::fmod(Time::RealNow() - last_edit_time_, kBlinkPeriod) < kBlinkPeriod / 2);
  if (is_editing_ && label_) Rect::Of(*caret_)->SetPos({label_->ShownSize().x, 0});
}

}  // namespace engine
