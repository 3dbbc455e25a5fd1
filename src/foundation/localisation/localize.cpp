#include "foundation/localisation/localize.h"

#include <stdexcept>

#include "engine/graphics/label.h"
#include "foundation/localisation/ui_localize.h"

namespace pelmora {

void LocalizeFirstLabel(Node& node) {
  const Label* const label = node.GetInChildren<Label>();
  if (!label) throw std::logic_error(node.Path() + " has no label to localise");
  // At once, so that whatever measures the label before its first frame sees the real text.
  label->GetNode().Add<UILocalize>().OnLocalize();
}

}  // namespace pelmora
