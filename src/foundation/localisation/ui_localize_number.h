#pragma once

#include <string>

#include "foundation/localisation/localize_behaviour.h"

namespace pelmora {

class Label;

// Puts the first number that a label shows into the "{0}" of a key's text: "25" becomes "Level 25".
class UILocalizeAndNumber : public LocalizeBehaviour {
 public:
  UILocalizeAndNumber(Label& txtText, std::string key);

  void OnLocalize() override;

 private:
  void OnEnable() override { OnLocalize(); }
  void OnFirstFrame() override { OnLocalize(); }

  Ref<Label> txtText;
  std::string key;
};

// Shows a key's text and a fixed number after it. A change of language reaches it only when it is next shown.
class UILocalizeWithNumber : public Component {
 public:
  UILocalizeWithNumber(Label& txtText, std::string key, int number);

 private:
  void OnEnable() override { Refresh(); }
  void OnFirstFrame() override { Refresh(); }
  void Refresh() const;

  Ref<Label> txtText;
  std::string key;
  int number;
};

}  // namespace pelmora
