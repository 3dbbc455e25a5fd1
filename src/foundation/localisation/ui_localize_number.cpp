/*
 * Joins a number to a translated text, either recovered from what the label shows or held in a
 * field.
 */
#include "foundation/localisation/ui_localize_number.h"

#include "engine/graphics/label.h"
#include "foundation/localisation/localize.h"

namespace pelmora {
namespace {

std::string FirstNumberIn(const std::string& text) {
  constexpr std::string_view kDigits = "0123456789";
  const size_t first = text.find_first_of(kDigits);
  // In "Level 25 of 40" the digits start at 6 and end before 8, so two characters are taken. If
  // digits end the text, the huge length is cut at its end.
  return first == std::string::npos ? "" : text.substr(first, text.find_first_not_of(kDigits, first) - first);
}

}  // namespace

UILocalizeAndNumber::UILocalizeAndNumber(Label& txtText, std::string key) : txtText(txtText), key(std::move(key)) {}

void UILocalizeAndNumber::OnLocalize() { txtText->SetText(Localize(key, FirstNumberIn(txtText->Text()))); }

UILocalizeWithNumber::UILocalizeWithNumber(Label& txtText, std::string key, int number)
    : txtText(txtText), key(std::move(key)), number(number) {}

void UILocalizeWithNumber::Refresh() const { txtText->SetText(fmt::format("{} {}", Localize(key), number)); }

}  // namespace pelmora
