#pragma once

#include <string>
#include <vector>

#include "engine/data/enum_names.h"
#include "foundation/util/i_service.h"
#include "foundation/util/singleton_class.h"

namespace pelmora {

// The name of a language is also its name in files and preferences.
PELMORA_ENUM(SystemLanguage, English = 10, Arabic = 1, Chinese = 6, French = 14, German = 15, Indonesian = 20,
             Italian = 21, Japanese = 22, Korean = 23, Portuguese = 28, Russian = 30, Spanish = 34, Thai = 36,
             Turkish = 37, Vietnamese = 39);

// Picks the language on the first run, and tells the text table where the texts of each language are.
class LocalizeService : public IService, public SingletonClass<LocalizeService> {
 public:
  // In the order in which the player is offered them.
  static std::vector<SystemLanguage> SupportedLanguage() { return EnumValues<SystemLanguage>(); }

  void Init() override;
  // Selects a language, refreshes every localised label and posts `CHANGE_LANGUAGE`.
  static void ChangeLanguage(SystemLanguage language);

  // The CSV text of the language of that name, or of the stored one for `TextTable::kStoredLanguageFile`.
  static std::string LoadFunction(const std::string& mode);
};

}  // namespace pelmora
