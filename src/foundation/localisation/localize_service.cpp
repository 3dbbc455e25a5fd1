/*
 * Decides which language's CSV text the text table gets. The loader registered here takes a
 * language name or the marker for the stored language, and a name that does not parse counts as
 * English. A change of language loads and selects first, then refreshes the labels and posts the
 * event, so that both come after the new texts are in place.
 */
#include "foundation/localisation/localize_service.h"

#include "engine/scene/world.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "engine/system/device.h"
#include "engine/text/text_table.h"
#include "foundation/localisation/localize_behaviour.h"
#include "foundation/util/event_id.h"

namespace pelmora {
namespace {

constexpr std::string_view kEnglishFile = "text/Localization.csv";

SystemLanguage SupportedOrEnglish(std::string_view name) {
  return ParseEnum<SystemLanguage>(name).value_or(SystemLanguage::English);
}

void LoadAndSelect(SystemLanguage language) {
  TextTable::Load(LocalizeService::LoadFunction(EnumName(language)), /*merge=*/true);
  TextTable::Select(EnumName(language));
}

}  // namespace

void LocalizeService::Init() {
  TextTable::SetLoader(LoadFunction);
  if (!Prefs::Has(TextTable::kLanguageKey)) LoadAndSelect(SupportedOrEnglish(Device::SystemLanguage()));
}

void LocalizeService::ChangeLanguage(SystemLanguage language) {
  // Only the loading is skipped for the current language; labels are still refreshed and the event
  // still posted.
  if (EnumName(language) != TextTable::Language()) LoadAndSelect(language);
  for (const Ref<LocalizeBehaviour>& behaviour : World::FindAll<LocalizeBehaviour>()) behaviour->OnLocalize();
  EventBus::Post(EventID::CHANGE_LANGUAGE);
}

std::string LocalizeService::LoadFunction(const std::string& mode) {
  const SystemLanguage language =
      SupportedOrEnglish(mode == TextTable::kStoredLanguageFile ? Prefs::GetString(TextTable::kLanguageKey) : mode);
  if (language != SystemLanguage::English) {
    // A language whose own file cannot be read falls through to the English text.
    if (std::optional<std::string> csv = Assets::ReadText(fmt::format("text/Localization-{}.csv", language)))
      return *csv;
  }
  return Assets::ReadText(kEnglishFile).value_or("");
}

}  // namespace pelmora
