/*
 * Puts up the two pretend adverts, a timed sheet and a strip along the bottom. In ShowTestAdvert
 * the close button and the countdown report to the same callback with different outcomes, and
 * whichever comes first closes the sheet. MakeTestBanner builds its own tree of nodes and leaves
 * it to the caller to show it.
 */
#include "platform/test_advert.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "platform/test_sheet.h"

namespace pelmora {
namespace {

constexpr float kAdvertSeconds = 2;
constexpr float kShortSeconds = 1;

// In the same layer as the test sheets but far below their order of 30,000, so a sheet covers the
// banner.
constexpr Sorting kBannerSorting{Layer::Overlay, 1};
constexpr Color kBannerInk = Color::Hex(0xC5D2EE);

}  // namespace

void ShowTestAdvert(TestAdvertKind kind, bool isCutShort, const Callback<Outcome>& ended) {
  // The inner lambda copies the callback, as the action runs after this function has returned and
  // the reference is good only until then.
  const auto endWith = [&ended](Outcome outcome) {
    return Action(ended.GetOwner(), [ended, outcome] { ended(outcome); });
  };
  const bool isRewarded = kind == TestAdvertKind::Rewarded;
  TestSheet& sheet = TestSheet::Show({
      .name = "TestAdvert",
      .title = isRewarded ? "Rewarded advert" : "Advert",
      .text = isRewarded ? "A real video would play here. Watch to the end for your reward."
                         : "A real advert would play here. This one is over in a moment.",
      .sprite = "icon/video",
      .choices = {{"closeBtn", isRewarded ? "Skip, with no reward" : "Close", endWith(Outcome::Cancel)}},
  });
  // A cut-short advert takes 1 second and ends in Cancel; an app-open one takes 1 second and ends
  // in Ok; the others take 2 seconds and end in Ok.
  const bool isShort = isCutShort || kind == TestAdvertKind::AppOpen;
  sheet.CloseAfter(isShort ? kShortSeconds : kAdvertSeconds, endWith(isCutShort ? Outcome::Cancel : Outcome::Ok));
}

Node& MakeTestBanner(std::string name, const Action& collapse) {
  Node& root = Node::MakeRoot(std::move(name));
  root.KeepAcrossScenes();
  Canvas::AddTo(root, kBannerSorting);
  Node& strip =
      root.AddChild("strip", {.size = {0, kTestBannerHeight}, .anchor = anchor::kBottom, .pivot = anchor::kBottom})
          .StretchX();
  strip.Add<Image>(Sprite(), Color::Hex(0x16213E)).SetTakesTaps(true);
  strip.AddChild("text", {.size = {760, 80}})
      .Add<Label>("Test banner · no money moves", TextStyle{.size = 38, .color = kBannerInk});
  if (collapse) {
    Node& button = strip.AddChild(
        "collapseBtn", {.at = {-80, 0}, .size = {kTestBannerHeight, kTestBannerHeight}, .anchor = anchor::kRight});
    button.AddChild("icon", {.size = {56, 56}}).Add<Image>(Sprite("icon/arrow_down"), kBannerInk).SetKeepAspect();
    button.Add<Button>().clicked.Listen(collapse);
  }
  return root.SetActive(false);
}

}  // namespace pelmora
