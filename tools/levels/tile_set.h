/*
 * Keeps a set of tile indexes as bits in three 64-bit words, so that union, intersection,
 * difference and counting take a few word operations and a set is cheap to copy or use as a key in
 * an ordered container.
 */
#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>

namespace pelmora::levels {

// A set of tiles, by index.
class TileSet {
 public:
  // Empty, Count, the operators and the private constructor spell out three words, so a new
  // capacity means changing them too.
  static constexpr int kCapacity = 192;

  TileSet() = default;
  static TileSet FirstOf(int count) {
    TileSet set;
    for (int tile = 0; tile < count; ++tile) set.Add(tile);
    return set;
  }

  // The index is not checked and must lie in 0 to 191. Tile 70 is bit 6 of word 1.
  void Add(int tile) { words[tile / kWordBits] |= Bit(tile); }
  void Remove(int tile) { words[tile / kWordBits] &= ~Bit(tile); }
  bool Has(int tile) const { return (words[tile / kWordBits] & Bit(tile)) != 0; }
  bool Empty() const { return (words[0] | words[1] | words[2]) == 0; }
  int Count() const { return std::popcount(words[0]) + std::popcount(words[1]) + std::popcount(words[2]); }

  TileSet operator&(const TileSet& o) const {
    return {words[0] & o.words[0], words[1] & o.words[1], words[2] & o.words[2]};
  }
  TileSet operator|(const TileSet& o) const {
    return {words[0] | o.words[0], words[1] | o.words[1], words[2] | o.words[2]};
  }
  TileSet operator-(const TileSet& o) const { return *this & TileSet{~o.words[0], ~o.words[1], ~o.words[2]}; }
  auto operator<=>(const TileSet&) const = default;

  template <class Visit>
  void ForEach(Visit visit) const {
    for (int word = 0; word < kCapacity / kWordBits; ++word) {
      // Each turn clears the lowest set bit, so tiles are visited in ascending order.
      for (std::uint64_t bits = words[word]; bits != 0; bits &= bits - 1)
        visit(word * kWordBits + std::countr_zero(bits));
    }
  }

 private:
  static constexpr int kWordBits = 64;

  TileSet(std::uint64_t a, std::uint64_t b, std::uint64_t c) : words{a, b, c} {}
  static std::uint64_t Bit(int tile) { return std::uint64_t{1} << (tile % kWordBits); }

  std::array<std::uint64_t, kCapacity / kWordBits> words{};
};

}  // namespace pelmora::levels
