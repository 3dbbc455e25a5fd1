#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace pelmora {

// Changes the scene behind a cover that closes over everything, opens again, and takes every tap meanwhile.
class SceneFade : public Component {
 public:
  // `rate` is the change of opacity per second. A request made during a fade is dropped.
  static void To(std::string scene, Color color, float rate);
  static bool IsFading();

 private:
  Routine Run(std::string scene, float rate);
  Routine FadeTo(float alpha, float rate);
};

}  // namespace pelmora
