#pragma once

#include <vector>

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class LanguageItem;

// Lists the supported languages and switches the game to the one that is tapped.
class LanguageBox : public BaseBox {
 public:
  LanguageBox(const BoxFrame& frame, Link<Node> parentGroup, Template sampleFlagButton, Link<Button> closeButton)
      : BaseBox(frame),
        parentGroup(parentGroup),
        sampleFlagButton(std::move(sampleFlagButton)),
        closeButton(closeButton) {}

  // Does not show it.
  static LanguageBox& Setup();

 private:
  void Init() override;
  void OnSelectFlagItem(const LanguageItem& chosen);
  void OnClickLanguage(LanguageItem& item);

  Ref<Node> parentGroup;
  Template sampleFlagButton;
  Ref<Button> closeButton;
  std::vector<Ref<LanguageItem>> flagItems;
};

}  // namespace pelmora
