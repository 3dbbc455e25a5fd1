#pragma once

#include "engine/scene/node.h"

namespace pelmora {

// A bird, as the pair bar sees it.
class BirdBase : public Component {
 public:
  // False while it is still flying to its place.
  virtual bool IsInSlot() const = 0;
  // Flies back to its perch.
  virtual void ComeToGadern() = 0;
};

}  // namespace pelmora
