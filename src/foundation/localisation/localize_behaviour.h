#pragma once

#include "engine/scene/component.h"

namespace pelmora {

// Shows text from the text table, and is asked to show it again when the language changes.
class LocalizeBehaviour : public Component {
 public:
  virtual void OnLocalize() = 0;
};

// Shows something else that may have to be shown again.
class RefreshableBehaviour : public Component {
 public:
  virtual void OnRefresh() = 0;
};

}  // namespace pelmora
