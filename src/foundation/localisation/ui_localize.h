#pragma once

#include <string>

#include "foundation/localisation/localize_behaviour.h"

namespace pelmora {

// Shows the text of a key in the label of its node. Without a key, it takes what the label says for one.
class UILocalize : public LocalizeBehaviour {
 public:
  explicit UILocalize(std::string key = {}) : key(std::move(key)) {}

  void OnLocalize() override { SetValue(KeyText()); }
  // An empty text leaves the label as it is.
  void SetValue(const std::string& text) const;

 protected:
  std::string KeyText();

 private:
  void OnFirstFrame() override;
  void OnEnable() override;

  std::string key;
  bool mStarted = false;
};

// The same, "Like this".
class UILocalizeFirstUpper : public UILocalize {
 public:
  using UILocalize::UILocalize;
  void OnLocalize() override;
};

// The same, "LIKE THIS".
class UILocalizeToUpper : public UILocalize {
 public:
  using UILocalize::UILocalize;
  void OnLocalize() override;
};

}  // namespace pelmora
