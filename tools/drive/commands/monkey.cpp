// Commands that misuse the game: random taps, and saves that make no sense.
#include "drive/counts.h"
#include "drive/player.h"
#include "drive/stage.h"
#include "drive/vocabulary.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/storage/prefs.h"

namespace pelmora::drive {
namespace {

constexpr float kShortestPause = 0.02f;
constexpr float kLongestPause = 0.5f;
// A chance rather than an interval: the back key follows a tap about once in 40.
constexpr size_t kTapsPerBackKey = 40;

// Something came, and nothing went.
bool IsGift(const Counts& before, const Counts& after) {
  // Both maps come from TakeOwned and hold the same names in the same order, so each pair is
  // compared by its count. Coins 5 to 7 with the rest unchanged is a gift; coins 5 to 3 with
  // hammers 0 to 1 is a purchase, as one count fell.
  return before != after && std::ranges::equal(before, after, std::less_equal<>());
}

// A tap that pays is repeated at once, and must not pay again.
void TapGreedily(Player& player, Vec2 point) {
  // The point must have a handler under it, since its node is read at once.
  const Ref<Node> node = &TapHandlerAt(point)->GetNode();
  const std::string path = node->Path();
  Log::Debug("The monkey taps {}", path);
  const Counts before = TakeOwned();
  player.TapAt(point);
  const Counts paid = TakeOwned();
  const auto* const handler = TapHandlerAt(point);
  // The second tap is a fair test only while the same node still answers at this point; another
  // button that has appeared there may rightly pay.
  if (!IsGift(before, paid) || !handler || &handler->GetNode() != node.Get()) return;
  player.TapAt(point);
  if (IsGift(paid, TakeOwned())) Fail("{} paid twice", path);
}

void Monkey(Player& player, Arguments& arguments) {
  for (int tap = 0, taps = arguments.Integer(); tap < taps; ++tap) {
    std::vector<Vec2> points;
    // The condition refills the points at each try, so the tap below picks from the list that
    // ended the wait.
    if (!player.WaitUntil([&] { return !(points = TapMap().LivePoints()).empty(); })) {
      const Node* const cover = PickNode({});
      Fail("after {} taps nothing took one for {} s; on top is {}", tap, kPatience, cover ? cover->Path() : "nothing");
    }
    const Counts before = TakeOwned();
    TapGreedily(player, points[Random::Index(points.size())]);
    if (Random::Index(kTapsPerBackKey) == 0) Input::QueueKey(key::kBack);
    player.Wait(Random::Range(kShortestPause, kLongestPause));
    for (const auto& [name, count] : TakeOwned()) {
      // The floor is zero, or the earlier count if that was already negative: from 3 a count may
      // fall to 0, from -2 it may stay but not reach -3.
      if (count < std::min(0, before.at(name))) Fail("after {} taps the count of {} is {}", tap, name, count);
    }
  }
}

// Each preference keeps its kind, as one of another kind is damage.
void Spoil(Player&, Arguments& arguments) {
  // The number is read first, as Rest takes what is left. It serves both the int and the float
  // preferences.
  const int number = arguments.Integer();
  const std::string text = arguments.Rest();
  for (const std::string& key : Prefs::Keys()) {
    switch (Prefs::KindOf(key).value_or(Prefs::Kind::Int)) {
      case Prefs::Kind::Int: Prefs::SetInt(key, number); break;
      case Prefs::Kind::Text: Prefs::SetString(key, text); break;
      case Prefs::Kind::Float: Prefs::SetFloat(key, static_cast<float>(number)); break;
    }
  }
  Prefs::EndFrame();
}

const Word<Command> kMonkey("monkey", {Monkey});
const Word<Command> kSpoil("spoil", {Spoil});

}  // namespace
}  // namespace pelmora::drive
