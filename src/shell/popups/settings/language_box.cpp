/*
 * Makes one row for each supported language, marks the current one, and on a tap moves the mark,
 * changes the language and closes.
 */
#include "shell/popups/settings/language_box.h"

#include "engine/text/text_table.h"
#include "engine/ui/button.h"
#include "foundation/util/keys/path_popups.h"
#include "shell/popups/settings/language_item.h"

namespace pelmora {

LanguageBox& LanguageBox::Setup() { return ObtainBox<LanguageBox>(PathPopups::LANGUAGE_BOX); }

void LanguageBox::Init() {
  closeButton->clicked.Listen({this, &LanguageBox::Close});
  for (const SystemLanguage language : LocalizeService::SupportedLanguage()) {
    auto& item = sampleFlagButton.Make<LanguageItem>(parentGroup.Get());
    item.Init(language, {this, &LanguageBox::OnClickLanguage});
    // The text table knows its language by name, so the enum value is compared through EnumName.
    item.SetSelected(EnumName(language) == TextTable::Language());
    flagItems.emplace_back(item);
  }
}

void LanguageBox::OnSelectFlagItem(const LanguageItem& chosen) {
  // Comparing addresses leaves the mark on the tapped row alone.
  for (const Ref<LanguageItem>& item : flagItems) item->SetSelected(item.Get() == &chosen);
}

void LanguageBox::OnClickLanguage(LanguageItem& item) {
  OnSelectFlagItem(item);
  LocalizeService::ChangeLanguage(item.Language());
  Close();
}

}  // namespace pelmora
