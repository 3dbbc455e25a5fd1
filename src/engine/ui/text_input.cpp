/*
 * Edits a text at its end by passing each change through SetText, which filters it, redraws by
 * Refresh and posts `changed`. Input alone knows who has the focus, so no flag is kept here.
 * Refresh hides the caret and restarts its blink; OnLateFrame places and shows it while the field
 * has focus.
 */
#include "engine/ui/text_input.h"

#include "engine/core/text.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/input/input.h"
#include "engine/input/touch_area.h"

namespace pelmora {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkPeriod = 1;

// Of the room that the text leaves.
float ShareBefore(TextAlign align) { return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1; }

}  // namespace

TextInput::TextInput(Label& label, Node* placeholder) : label(label), placeholder(placeholder), text(label.Text()) {
  caret = label.GetNode().AddChild("caret").SetActive(false);
  caret->Add<Image>();
}

void TextInput::OnCreate() {
  TouchArea::EnsureOn(GetNode());
  Refresh();
}

void TextInput::SetText(std::string_view value) {
  std::string next(value);
  // Bytes of longer UTF-8 characters are all 0x80 or above, so none is cut apart; as signed chars
  // they would be negative and dropped.
  std::erase_if(next, [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; });
  if (characterLimit > 0) next = Utf8Substr(next, 0, characterLimit);
  if (next == text) return;
  text = next;
  Refresh();
  // Posts the local copy, which stays as it is if a listener calls SetText again.
  changed.Post(next);
}

bool TextInput::IsFocused() const { return Input::Focus() == this; }

void TextInput::Focus() {
  if (IsRunning()) Input::SetFocus(this);
  Refresh();
}

void TextInput::DropFocus() const {
  // Disabling this field must not take the keyboard from another.
  if (IsFocused()) Input::SetFocus(nullptr);
}

void TextInput::OnKey(std::string_view name) {
  // Takes off a whole character, not a byte.
  if (name == key::kBackspace && !text.empty()) SetText(Utf8Substr(text, 0, Utf8Length(text) - 1));
  if (name == key::kBack || name == key::kReturn) DropFocus();
  // Focus is dropped before this, so a listener may focus a field and keep it.
  if (name == key::kReturn) submitted.Post(std::string(text));
}

void TextInput::OnFocusLost() {
  Refresh();
  editEnded.Post(std::string(text));
}

void TextInput::Refresh() {
  label->SetText(text);
  // The hint stays beside the caret until the first character, so that an empty field still says what it wants.
  if (placeholder) placeholder->SetActive(text.empty());
  caret->SetActive(false);
  lastEditTime = FrameTime::Elapsed(TimeKind::Real);
}

void TextInput::OnLateFrame() {
  if (!IsFocused()) return;
  const TextStyle& style = label->Style();
  const Rect box = label->GetNode().LocalRect();
  const float width = text.empty() ? 0 : label->DrawnSize().x;
  // Centred text 80 wide in a box from 0 to 200 puts the caret at 60 + 80 + 4 = 144.
  float at = box.min.x + (box.Size().x - width) * ShareBefore(style.align) + width + kCaretWidth;
  // Before the hint that stays beside it, not through its words.
  const Label* const hint = placeholder && text.empty() ? placeholder->Get<Label>() : nullptr;
  if (hint && !hint->Text().empty()) {
    const float hintWidth = hint->DrawnSize().x;
    at = box.min.x + (box.Size().x - hintWidth) * ShareBefore(hint->Style().align) - 2 * kCaretWidth;
  }
  Vec2 place{at, box.Centre().y};
  // A text of several lines goes on at the end of its last.
  if (const std::vector<Rect> lines = label->LetterBands(box); lines.size() > 1) {
    place = {lines.back().max.x + kCaretWidth, lines.back().Centre().y};
  }
  caret->SetSize({kCaretWidth, style.size}).SetLocalPosition(place);
  caret->Get<Image>()->SetTint(style.color);
  // Shown for the first half of each period, so it is visible right after an edit.
  caret->SetActive(std::fmod(FrameTime::Elapsed(TimeKind::Real) - lastEditTime, kBlinkPeriod) < kBlinkPeriod / 2);
}

}  // namespace pelmora
