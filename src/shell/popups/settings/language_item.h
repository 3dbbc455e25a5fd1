/*
 * Declares a row that shows a language's name and a mark, and passes itself to the callback from
 * Init when tapped.
 */
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "foundation/localisation/localize_service.h"

namespace pelmora {

class Button;
class Label;

// One row of the language chooser.
class LanguageItem : public Component {
 public:
  struct Links {
    Link<Button> button;
    Link<Label> languageText;
    Link<Node> selectedImage;
  };

  explicit LanguageItem(const Links& ui) : ui(ui) {}

  void Init(SystemLanguage value, Callback<LanguageItem&> clickAction);
  SystemLanguage Language() const { return language; }
  void SetSelected(bool isSelected) { ui.selectedImage->SetActive(isSelected); }

 private:
  // Sets the name again whenever the row is enabled.
  void OnEnable() override;
  std::string GetLanguageText() const;

  Links ui;
  // Gives OnEnable a valid language even before Init has run.
  SystemLanguage language = SystemLanguage::English;
};

}  // namespace pelmora
