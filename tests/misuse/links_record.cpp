// A view hands its nodes over in a `Links` record, and leaving one out does not build.
#include "engine/scene/node.h"

namespace pelmora {
namespace {

struct Box : Component {
  struct Links {
    Link<Node> okBtn;
    Link<Node> closeBtn;
  };
};

[[maybe_unused]] Box::Links Fill(Node& ok, [[maybe_unused]] Node& close) {
#ifdef PELMORA_MISUSE
  return {.okBtn = ok};
#else
  return {.okBtn = ok, .closeBtn = close};
#endif
}

}  // namespace
}  // namespace pelmora
