#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pelmora {

// Moves its node from where it stands along a path through marker nodes. The node does not turn.
class ObjectMovePathAnimation : public Component {
 public:
  // A Bezier path takes its markers in threes: a segment's end, then its two control points.
  enum class PathType { Linear, CatmullRom, CubicBezier };

  struct Options {
    PathType pathType = PathType::CatmullRom;
    float delay = 0;
    float duration = 1;
    Ease ease = Ease::Linear;
    // The number of plays.
    int loop = 1;
    Loop loopType = Loop::Restart;
  };

  explicit ObjectMovePathAnimation(std::vector<Ref<Node>> pointTransforms)
      : ObjectMovePathAnimation(std::move(pointTransforms), Options()) {}
  ObjectMovePathAnimation(std::vector<Ref<Node>> pointTransforms, const Options& options)
      : pointTransforms(std::move(pointTransforms)), options(options) {}

 private:
  void OnFirstFrame() override;

  std::vector<Ref<Node>> pointTransforms;
  Options options;
};

}  // namespace pelmora
