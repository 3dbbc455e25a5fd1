/*
 * Looks up a label's key and writes the text back, through the text input if that is what shows
 * the label. Enabling refreshes the text only after the first frame has done so once.
 */
#include "foundation/localisation/ui_localize.h"

#include "engine/graphics/label.h"
#include "engine/ui/text_input.h"
#include "foundation/localisation/localize.h"

namespace pelmora {

void UILocalize::OnFirstFrame() {
  mStarted = true;
  OnLocalize();
}

void UILocalize::OnEnable() {
  if (mStarted) OnLocalize();
}

std::string UILocalize::KeyText() {
  const Label* const label = GetNode().Get<Label>();
  // Kept from the first call on, because the label's text is then overwritten and would no longer
  // be a key.
  if (key.empty() && label) key = label->Text();
  return key.empty() ? "" : TextTable::Get(key);
}

void UILocalize::SetValue(const std::string& text) const {
  Label* const label = GetNode().Get<Label>();
  if (!label || text.empty()) return;
  TextInput* const input = GetNode().GetInParents<TextInput>();
  if (input && input->Shows(*label)) {
    input->SetText(text);
  } else {
    label->SetText(text);
  }
}

void UILocalizeFirstUpper::OnLocalize() {
  const std::string text = ToLower(KeyText());
  // "level UP" is lowered to "level up", then joined from "L" and "evel up".
  SetValue(ToUpper(Utf8Substr(text, 0, 1)) + Utf8Substr(text, 1));
}

void UILocalizeToUpper::OnLocalize() { SetValue(ToUpper(KeyText())); }

}  // namespace pelmora
