/*
 * Builds a modal sheet and holds game time at zero while one is open. Show stacks the card's rows,
 * adds the TestSheet to the root node and then makes the buttons, each of which closes the sheet
 * before running its choice. OnEnable and OnDisable count the open sheets in a record they share,
 * so the first saves the time scale and the last puts it back. Whatever moves on a sheet must
 * therefore run in real time.
 */
#include "platform/test_sheet.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"

namespace pelmora {
namespace {

// Above all that the game draws: it stops game time, so a notice that covered it would never go.
constexpr Sorting kSorting{Layer::Overlay, 30'000};
constexpr float kWidth = 880;
constexpr float kInnerWidth = 740;
constexpr float kAppearTime = 0.2f;
constexpr Color kInk = Color::Hex(0x1F2A44);
constexpr Color kSoftInk = Color::Hex(0x5F6B85);
constexpr Color kAccent = Color::Hex(0x2F7BF0);
constexpr Color kMist = Color::Hex(0xE6ECF7);

// Stacks rows down a card, which grows to hold them.
class Rows {
 public:
  explicit Rows(Node& card) : card(card) {}

  Node& Add(std::string name, Vec2 size, float gapAbove) {
    // The tag, the first row, is 64 high with a gap of 50: it spans 50 to 114, its centre lies at
    // -82, and the card becomes 164 high with the bottom margin.
    const float top = height + gapAbove;
    height = top + size.y;
    card.SetSize({kWidth, height + kBottomMargin});
    return card.AddChild(std::move(name), {.at = {0, -top - size.y / 2}, .size = size, .anchor = anchor::kTop});
  }

 private:
  static constexpr float kBottomMargin = 50;

  Node& card;
  float height = 0;
};

Button& MakeChoice(Node& node, const std::string& text, bool isProminent) {
  node.Add<Image>(Sprite("ui/rounded"), isProminent ? kAccent : kMist);
  node.AddChild("label").Stretch().Add<Label>(text, TextStyle{.size = 48, .color = isProminent ? kWhite : kInk});
  return node.Add<Button>();
}

}  // namespace

TestSheet& TestSheet::Show(const Content& content) {
  Node& root = Node::MakeRoot(content.name);
  root.KeepAcrossScenes();
  Canvas::AddTo(root, kSorting);
  root.Add<Image>(Sprite(), Color::Hex(0x0A1330, 0.85f)).SetTakesTaps(true);
  Node& card = root.AddChild("card");
  card.Add<Image>(Sprite("ui/rounded"));

  Rows rows(card);
  Node& tag = rows.Add("tag", {520, 64}, 50);
  tag.Add<Image>(Sprite("ui/rounded"), Color::Hex(0xFFE9A8));
  tag.AddChild("label").Stretch().Add<Label>("TEST · no money moves", TextStyle{.size = 36, .color = kInk});
  if (!content.sprite.empty()) rows.Add("picture", {260, 260}, 40).Add<Image>(Sprite(content.sprite)).SetKeepAspect();
  rows.Add("title", {kInnerWidth, 90}, 30)
      .Add<Label>(content.title, TextStyle{.size = 66, .weight = FontWeight::ExtraBold, .color = kInk});
  rows.Add("text", {kInnerWidth, 160}, 0)
      .Add<Label>(content.text, TextStyle{.size = 42, .weight = FontWeight::SemiBold, .color = kSoftInk, .wrap = true});
  Image& bar = rows.Add("progressBar", {kInnerWidth, 16}, 10).Add<Image>(Sprite(), kAccent).SetFillAmount(0);

  // Added after the rows because it needs the bar, and before the buttons because their actions
  // refer to it.
  TestSheet& sheet = root.Add<TestSheet>(bar);
  for (const Choice& choice : content.choices) {
    // The first choice is told by its address, so the loop must go by reference. A lone choice is
    // not made prominent.
    const bool isProminent = content.choices.size() > 1 && &choice == &content.choices.front();
    // The action is copied, as the content is only borrowed for this call. Closing comes first, so
    // a choice that shows another sheet does not stack it on this one.
    const auto choose = [&sheet, chosen = choice.chosen] {
      sheet.Close();
      chosen();
    };
    MakeChoice(rows.Add(choice.name, {kInnerWidth, 120}, 24), choice.text, isProminent).clicked.Listen({sheet, choose});
  }
  // In game time the card would stay at 0.9, since the sheet has stopped that clock.
  card.SetScale(0.9f).Tween().Scale(1, kAppearTime).RealTime();
  return sheet;
}

TestSheet::TestSheet(Image& progressBar) : progressBar(progressBar) {}

void TestSheet::OnEnable() {
  // The count is compared before it goes up, so only the first sheet saves the scale. A second
  // would save the zero set below, and the game would stay frozen.
  if (ThisRun().openSheets++ == 0) ThisRun().gameTimeScale = FrameTime::Scale();
  FrameTime::SetScale(0);
}

void TestSheet::OnDisable() {
  // With two sheets open, closing one leaves the count at 1 and game time still stopped.
  if (--ThisRun().openSheets == 0) FrameTime::SetScale(ThisRun().gameTimeScale);
}

void TestSheet::CloseAfter(float seconds, Action done) { StartRoutine(CountDown(seconds, std::move(done))); }

Routine TestSheet::CountDown(float seconds, Action done) {
  // Adds up real time frame by frame: 0.5 of 2 seconds fills a quarter of the bar. The game's own
  // delta would never bring it to an end.
  for (float shown = 0; shown < seconds; shown += FrameTime::Delta(TimeKind::Real)) {
    progressBar->SetFillAmount(shown / seconds);
    co_await NextFrame();
  }
  Close();
  done();
}

void TestSheet::Close() {
  SetActive(false);
  GetNode().Destroy();
}

}  // namespace pelmora
