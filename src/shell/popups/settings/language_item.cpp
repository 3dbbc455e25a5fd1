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

// Each language goes by its own name, so that a player lost in a strange language still finds the way back.
std::string LanguageItem::GetLanguageText() const { return Localize("s_own_name_" + EnumName(language)); }

}  // namespace pelmora
