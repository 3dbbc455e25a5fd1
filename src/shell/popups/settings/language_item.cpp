#include "shell/popups/settings/language_item.h"

#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/localisation/localize.h"

namespace pelmora {

void LanguageItem::Init(SystemLanguage value, Callback<LanguageItem&> clickAction) {
  language = value;
  GetNode().SetName(EnumName(language));
  ui.languageText->SetText(GetLanguageText());
  ui.button->clicked.Listen({this, [this, clickAction] { clickAction(*this); }});
}

void LanguageItem::OnEnable() { ui.languageText->SetText(GetLanguageText()); }

// The English name always shows, so that a player lost in a strange language finds the way back.
std::string LanguageItem::GetLanguageText() const {
  std::string name = EnumName(language);
  if (TextTable::Language() == EnumName(SystemLanguage::English)) return name;
  return Format("{1}  ({0})", Localize(name), name);
}

}  // namespace pelmora
