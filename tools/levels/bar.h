#pragma once

#include <array>
#include <cstdint>

#include "levels/position.h"

namespace pelmora::levels {

// The slot bar as the rules see it: how many tiles of each kind wait in it.
class Bar {
 public:
  explicit Bar(int size = kBarSize) : room(size) {}

  void Add(int kind) {
    --room;
    if (++held.at(kind) < kMatch) return;
    held[kind] = 0;
    room += kMatch;
  }

  int Held(int kind) const { return held[kind]; }
  int Missing(int kind) const { return kMatch - held[kind]; }
  int Room() const { return room; }
  bool IsFull() const { return room <= 0; }

 private:
  std::array<std::uint8_t, kMaxKinds + 1> held{};
  int room;
};

}  // namespace pelmora::levels
