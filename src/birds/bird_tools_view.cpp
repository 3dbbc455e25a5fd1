// The scenes of the bird line's developer tools: the level validator, the two benches, the obstacle list of a
// spreadsheet and the wrap-around list's demo. Each writes what it finds to the log.
#include <fmt/chrono.h>

#include <chrono>

#include "birds/bird_benches.h"
#include "birds/bird_tools.h"
#include "birds/circle_scroll_rect.h"
#include "birds/csv_online_reader.h"
#include "birds/level.h"
#include "birds/level_checker.h"
#include "board/game_play_controller.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/system/run_records.h"
#include "engine/time/frame_time.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/scene_name.h"
#include "services/skill/skill_user_controller.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

constexpr int kLastLevel = 242;
constexpr int kRunsPerLevel = 10;
// The most birds a spawned level may hold: 300 passes and 301 is logged. The message at the check
// spells the number out itself, so the two change together.
constexpr int kMostBirds = 300;
constexpr float kSpawnTestSpeed = 5;

// Spawns each level of a range ten times, at skill steps 1 to 10, and logs the kinds it placed an odd number of.
class SpawnLevelTester : public Component {
 public:
  // Both ends of the range are included, so 1 to 242 makes 242 levels and 2420 loads of the
  // gameplay scene.
  SpawnLevelTester(int startLevelTest, int endLevelTest) : startLevelTest(startLevelTest), endLevelTest(endLevelTest) {}

 private:
  void OnFirstFrame() override { StartRoutine(Run()); }
  // Ends the routine with its component, so that it can't resume on members that are gone.
  void OnDestroy() override { StopRoutines(); }

  Routine Run() {
    FrameTime::SetScale(kSpawnTestSpeed);
    for (int i = startLevelTest; i <= endLevelTest; ++i) {
      for (int run = 0; run < kRunsPerLevel; ++run) {
        const int skill = run + 1;
        // The skill and both level values are set before the load, so that they are already in
        // place when the gameplay scene starts up.
        SkillUserController::SetCurrentSkill(skill);
        UseProfile::SetCurrentLevel(i);
        UseProfile::SetCurrentLevelPlay(i);
        Scenes::Load(SceneName::GAME_PLAY);
        // The two waits go in this order because the second one uses the controller without
        // testing it for null. Only when play has begun, and a little later, are the birds
        // counted.
        co_await Until([] { return Scenes::Current() == SceneName::GAME_PLAY && GamePlayController::Instance(); });
        co_await Until([] { return GamePlayController::Instance()->IsPlaying(); });
        co_await Seconds(0.5f);
        int total = 0;
        for (const auto& [kind, birds] : Level::Instance()->birdsInLevel) {
          total += static_cast<int>(birds.size());
          // An odd count can't be cleared in pairs: 7 birds of a kind leave 1 over, while 8 pass.
          // The kind is logged with its level and skill, so that the run can be repeated.
          if (birds.size() % 2 != 0) Log::Error("Level {} Chim ID: {} Không chia hết cho 2 .Skill {}", i, kind, skill);
        }
        if (total > kMostBirds) Log::Error("Level {} Vượt quá 300 chim. Skill {}", i, skill);
        co_await Seconds(1);
      }
    }
    FrameTime::SetScale(1);
    Log::Info("The spawn test of levels {} to {} is done", startLevelTest, endLevelTest);
  }

  int startLevelTest;
  int endLevelTest;
};

// Space checks every level file, T spawns every level ten times, V logs the tool's date; the field takes a level's
// text to check or to play.
class Createlevel2Keys : public Component {
 public:
  Createlevel2Keys(TextInput& jsonLevelInp, Label& result) : jsonLevelInp(jsonLevelInp), result(result) {}

  // Tests the text first and parses it second. The parsed level is used without asking whether it
  // holds a value, so the early return for text that CheckLevel() refuses has to stay ahead of it.
  void Check() {
    if (!Createlevel2::CheckLevel(jsonLevelInp->Text())) return Say("That is no level record.");
    const std::optional<LevelConfig> level = LevelConfig::Parse(jsonLevelInp->Text());
    const std::vector<std::string> lines = Createlevel2::CheckLevelHandle(*level, 0);
    // Each line returned is one complaint, so an empty list means that the level passed.
    Say(lines.empty() ? "The level passes every rule." : fmt::format("{}", fmt::join(lines, "\n")));
  }
  // Hands over the field's text as it stands; Check() need not have been run before.
  void Go() { Createlevel2::Go(jsonLevelInp->Text()); }

  // Seconds since the start of 1970 in UTC, as sys_seconds counts them. Left at 0, the V key logs
  // 1970-01-01 00:00:00.
  int64_t binaryTimeTest = 0;

 private:
  void OnFrame() override {
    // While the field has the focus, these keys are part of the typing: a space or a "t" in a
    // level's text must not start a test run.
    if (jsonLevelInp->IsFocused()) return;
    if (Input::WasKeyPressed("space")) {
      Createlevel2::TestAllLevel(kLastLevel);
      Say(fmt::format("Levels 1 to {} checked; the log holds what they break.", kLastLevel));
    }
    if (Input::WasKeyPressed("t")) {
      Node& tester = Node::MakeRoot("SpawnLevelTest");
      // The tester loads the gameplay scene over and over, so its node has to outlive the scene it
      // was made in.
      tester.KeepAcrossScenes();
      tester.Add<SpawnLevelTester>(1, kLastLevel);
    }
    if (Input::WasKeyPressed("v")) {
      Log::Info("Time {:%Y-%m-%d %H:%M:%S}", std::chrono::sys_seconds(std::chrono::seconds(binaryTimeTest)));
    }
  }
  void Say(const std::string& text) { result->SetText(text); }

  Ref<TextInput> jsonLevelInp;
  Ref<Label> result;
};

// Keeps a field's text as tall as its lines, and the end of it in sight as it is typed or pasted.
class GrowsWithText : public Component {
 public:
  GrowsWithText(TextInput& field, Label& text, ScrollView& window) : text(text), window(window) {
    // The change is only noted here. The measuring and scrolling wait for OnLateFrame(), so
    // several changes within a frame cost one scroll.
    field.changed.Listen({this, [this](const std::string&) { isAtEnd = false; }});
  }

 private:
  void OnLateFrame() override {
    Node& node = text->GetNode();
    // The height never falls below one line, so an empty field keeps a label of normal height.
    const float height = std::max(text->PreferredSize().y, text->Style().size * text->Style().lineHeight);
    if (node.Size().y != height) node.SetSize({node.Size().x, height});
    // Without a new change the window is left where it is, so the player of the tool can scroll
    // back through a long level by hand.
    if (isAtEnd) return;
    // The column is laid out at once, because the scroll below goes to MaxOffset(), which has to
    // take in the label's new height.
    if (auto* const column = window->Content().Get<ColumnLayout>()) column->Apply();
    window->ScrollTo(window->MaxOffset());
    isAtEnd = true;
  }

  Ref<Label> text;
  Ref<ScrollView> window;
  // Starts as true, so nothing scrolls until the text first changes.
  bool isAtEnd = true;
};

// A field for a whole level: its text wraps onto as many lines as it takes, at a size that reads, in a window that
// scrolls.
TextInput& LevelField(Node& parent, std::string name, Vec2 at, Vec2 size, std::string hint) {
  constexpr float kFontSize = 30;
  constexpr Vec2 kMargins{70, 40};
  Node& node = skin::Picture(parent, std::move(name), {.at = at, .size = size, .sprite = "ui/field"}).GetNode();
  // The margins are taken off the whole size, half on each side: a field of 980 by 460 leaves a
  // window of 910 by 420.
  const Vec2 room = size - kMargins;
  Node& viewport = node.AddChild("window", {.size = room});
  ScrollView& window = ScrollView::AddTo(viewport);
  window.Content().Add<ColumnLayout>(LayoutOptions{.align = anchor::kTop, .fitsContent = true});
  // Makes the hint and the typed text alike, so that the first typed line appears just where the
  // hint stood. In a window 420 high, both labels are centred at y = (420 - 30) / 2 = 195 and
  // stand 36 tall.
  const auto write = [&](Node& into, std::string name, std::string text, std::optional<Color> color) -> Label& {
    Label& label = skin::Body(into, std::move(name),
                              {.at = {0, (room.y - kFontSize) / 2},
                               .size = {room.x, kFontSize * 1.2f},
                               .text = std::move(text),
                               .fontSize = kFontSize,
                               .align = TextAlign::Left,
                               .color = color});
    TextStyle style = label.Style();
    // The type keeps its size however long the level is; GrowsWithText makes the label taller
    // instead. Aligning to the top keeps the first line in place as the label grows.
    style.shrink = false;
    style.verticalAlign = VerticalAlign::Top;
    label.SetStyle(style);
    return label;
  };
  // The hint hangs on the viewport and stays put, while the text goes into the scrolled content,
  // where the column layout finds it.
  Label& placeholder = write(viewport, "hint", std::move(hint), skin::kTan);
  Label& text = write(window.Content(), "label", "", std::nullopt);
  TextInput& field = node.Add<TextInput>(text, &placeholder.GetNode());
  node.Add<GrowsWithText>(field, text, window);
  return field;
}

Node& ToolRoot(std::string name, std::string title) {
  Node& root = Node::MakeRoot(std::move(name));
  Canvas::AddTo(root, {Layer::UI});
  skin::Picture(root, "backdrop", {.tint = Color::Hex(0x20324F)});
  skin::Title(
      root, "title",
      {.at = {0, -140}, .size = {1000, 120}, .anchor = anchor::kTop, .text = std::move(title), .on = skin::On::Dark});
  return root;
}

void BuildValidator() {
  Node& root = ToolRoot("Validator", "Bird level validator");
  TextInput& field = LevelField(root, "jsonLevelInp", {0, 500}, {980, 460}, "Paste a level");
  // A whole level is pasted in as one text, so the limit is set high.
  field.SetCharacterLimit(100000);
  Label& result = skin::Body(root, "resultTxt",
                             {.at = {0, -330},
                              .size = {980, 700},
                              .text = "Space: check every file.  T: spawn every level.  V: the date.",
                              .on = skin::On::Dark});
  auto& keys = root.Add<Createlevel2Keys>(field, result);
  skin::Button(root, "checkBtn", {.at = {-250, 190}, .size = {440, 130}, .text = "Check"})
      .clicked.Listen({&keys, [&keys] { keys.Check(); }});
  skin::Button(root, "goBtn", {.at = {250, 190}, .size = {440, 130}, .tone = skin::Tone::Orange, .text = "Play"})
      .clicked.Listen({&keys, [&keys] { keys.Go(); }});
}

// The places of a line-up, in rows round the middle of the close camera's view. A place is where a bird's feet stand,
// so the rows sit half a bird below the middle.
std::vector<Vec2> LineUpPlaces(int perRow, int count) {
  // Side by side, a long tail or beak keeps clear of the next bird.
  constexpr Vec2 kPitch{1.9f, 1.9f};
  constexpr float kFeetBelowMiddle = 0.85f;
  // Rounds up, so a last row that is only partly filled still counts: 12 places at 3 a row make 4
  // rows, and 20 at 4 a row make 5. perRow must be above zero.
  const int rows = (count + perRow - 1) / perRow;
  std::vector<Vec2> places;
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    const int column = i % perRow;
    // Row and column are measured from the middle of the block, and rows run downwards. For 12
    // places at 3 a row, the first has down -1.5 and across -1, which puts it at (-1.9, 2.0); the
    // last lands at (1.9, -3.7).
    const float down = static_cast<float>(row) - static_cast<float>(rows - 1) / 2;
    const float across = static_cast<float>(column) - static_cast<float>(perRow - 1) / 2;
    places.push_back({across * kPitch.x, -down * kPitch.y - kFeetBelowMiddle});
  }
  return places;
}

// Benches live across scenes, since they open the gameplay scene themselves.
template <class Bench, class... Args>
void BuildBench(std::string name, const std::vector<Vec2>& places, Args&&... args) {
  Node& root = Node::MakeRoot(std::move(name));
  root.KeepAcrossScenes();
  // The setup is the first argument of each bench's constructor, and whatever else the caller gave
  // follows it, such as the 1 for TestAnim.
  root.Add<Bench>(BirdBench::Setup{.isTestMap = true, .isTestAnim = true, .posTestAnim = places},
                  std::forward<Args>(args)...);
}

class LevelTypesTool : public Component {
 public:
  explicit LevelTypesTool(TextInput& docInp) : docInp(docInp) {}
  void Load() {
    // A fresh record for each press, so no level from an earlier sheet is carried over. The lists
    // are read as soon as LoadData() returns.
    GetTypeLevel types;
    types.LoadData(docInp->Text());
    // Writes one obstacle's levels on one line; an empty list still gives its name, with nothing
    // after the colon.
    const auto line = [](std::string_view name, const std::vector<int>& levels) {
      Log::Info("{}: {}", name, fmt::join(levels, ", "));
    };
    line("Boom", types.lsLevelType.boomLevel);
    line("Cage", types.lsLevelType.cageLevel);
    line("Sleep", types.lsLevelType.sleepLevel);
    line("Egg", types.lsLevelType.eggLevel);
    line("Lock stand", types.lsLevelType.lockStandLevel);
  }

 private:
  Ref<TextInput> docInp;
};

void BuildLevelTypes() {
  Node& root = ToolRoot("LevelTypes", "Obstacles by level");
  TextInput& field = skin::TextField(root, "docInp", {.at = {0, 400}, .size = {980, 120}, .text = "Spreadsheet id"});
  auto& tool = root.Add<LevelTypesTool>(field);
  skin::Button(root, "loadBtn", {.at = {0, 200}, .text = "Load"}).clicked.Listen({&tool, [&tool] { tool.Load(); }});
  // The lists go to the log, as the validator's lines do; the screen says so.
  skin::Body(root, "helpTxt",
             {.at = {0, -60},
              .size = {980, 300},
              .text = "Load reads the sheet and writes to the log the levels that bring each obstacle.",
              .on = skin::On::Dark});
}

struct CircleItemContent {
  std::string name;
  std::string icon;
};

class TestMono;

class CircleTestItem : public CircleScrollRectItemBase {
 public:
  CircleTestItem(Label& nameTxt, Image& iconImg) : nameTxt(nameTxt), iconImg(iconImg) {}

  void RefreshItemContent(const std::any& content) override {
    // The pointer form of any_cast gives null for content of another type instead of throwing, and
    // the item then keeps what it shows.
    if (const auto* const item = std::any_cast<CircleItemContent>(&content)) {
      nameTxt->SetText(item->name);
      iconImg->SetSprite(item->icon);
    }
  }
  // This and the length are defined below TestMono, since both read the content of the demo on
  // stage and need its full type.
  std::any GetContentListItem(int index) override;
  int GetContentListLength() override;

 private:
  Ref<Label> nameTxt;
  Ref<Image> iconImg;
};

// The wrap-around list's demo: a content list of random length over the bird icons, and the selection in words.
class TestMono : public Component {
 public:
  TestMono(CircleScrollRect& scrollRect, Label& descText, std::vector<std::string> contentSpritePool)
      : scrollRect(scrollRect), descText(descText), contentSpritePool(std::move(contentSpritePool)) {
    // Set in the constructor, before OnCreate() makes the content, so that the items can find the
    // demo from then on.
    Ins() = this;
  }

  void ChangeContentListLength() {
    // The new content has to be in place before the list is told, since the items answer for the
    // length and the entries out of it.
    MakeContent();
    scrollRect->RefreshContentListLength();
  }

  // The demo on stage in this run, if any.
  static TestMono*& Ins() { return RunRecords::Of<Run>().ins; }
  std::vector<CircleItemContent> content;

 private:
  void OnCreate() override {
    MakeContent();
    scrollRect->OnDragToTargetPosition().Listen(
        {this, [this](int index) {
           // The two branches yield a temporary string, a copy of the name or an empty one, and
           // the reference keeps it alive to the end of the handler. An index past the end gives
           // the empty name.
           const std::string& name = index < std::ssize(content) ? content[index].name : std::string();
           // Doubled braces print as single ones: index 2 reads "{index:name} = {2: item2}".
           descText->SetText(
               fmt::format("The selected content list item: \n {{index:name}} = {{{}: {}}}", index, name));
         }});
  }
  void OnDestroy() override {
    scrollRect->OnDragToTargetPosition().Forget(this);
    // Cleared only if it still points here, so that a demo made later, which has taken the place
    // over, isn't lost when this one goes.
    if (Ins() == this) Ins() = nullptr;
  }
  void MakeContent() {
    // The count doesn't pass the pool's size, so the loop below can take one icon for each entry
    // by the same index. The pool must hold at least 5.
    const int count = Random::Range(5, static_cast<int>(contentSpritePool.size()));
    content.clear();
    for (int i = 0; i < count; ++i) content.push_back({fmt::format("item{}", i), contentSpritePool[i]});
    descText->SetText(fmt::format("The length of content list changed: {}", count));
  }

  struct Run {
    TestMono* ins = nullptr;
  };

  Ref<CircleScrollRect> scrollRect;
  Ref<Label> descText;
  std::vector<std::string> contentSpritePool;
};

// Needs a demo on stage and an index within its content; at() throws for one outside it. The entry
// is copied into the any, so it stays valid when the content is made anew.
std::any CircleTestItem::GetContentListItem(int index) { return TestMono::Ins()->content.at(index); }
int CircleTestItem::GetContentListLength() {
  // With no demo on stage the list counts as empty, so an early or late question about its length
  // is harmless.
  return TestMono::Ins() ? static_cast<int>(TestMono::Ins()->content.size()) : 0;
}

void BuildScrollList() {
  // MakeContent() starts its range at the same 5, so there is an entry for each item on show. The
  // 2 in the items' positions is the middle index of five and has to follow this number: they
  // stand at -400, -200, 0, 200 and 400.
  constexpr int kItems = 5;
  constexpr float kPitch = 200;
  Node& root = ToolRoot("ScrollList", "Wrap-around list");
  Node& list = root.AddChild("scrollRect", {.at = {0, 200}, .size = {1000, 260}});
  for (int i = 0; i < kItems; ++i) {
    Node& item =
        list.AddChild(fmt::format("item{}", i), {.at = {(static_cast<float>(i) - 2) * kPitch, 0}, .size = {180, 240}});
    Image& icon = item.AddChild("iconImg", {.at = {0, 30}, .size = {150, 150}}).Add<Image>("birds/k0_icon");
    Label& name = skin::Body(item, "nameTxt", {.at = {0, -90}, .size = {180, 60}, .text = "", .on = skin::On::Dark});
    item.Add<CircleTestItem>(name, icon);
  }
  auto& scroll = list.Add<CircleScrollRect>(true);
  // A faint sheet over the list's whole area takes touches, so a drag can also begin in the gaps
  // of 20 between items.
  list.Add<Image>("fx/pixel", Color::Hex(0xFFFFFF, 0.05f)).SetTakesTaps(true);
  Label& desc = skin::Body(root, "descText", {.at = {0, -200}, .size = {980, 200}, .text = "", .on = skin::On::Dark});
  std::vector<std::string> pool;
  // One icon for each kind, k0 to k9, which makes ten the longest content list.
  for (int kind = 0; kind < 10; ++kind) pool.push_back(fmt::format("birds/k{}_icon", kind));
  auto& demo = root.Add<TestMono>(scroll, desc, std::move(pool));
  skin::Button(root, "btn", {.at = {0, -450}, .text = "New list"}).clicked.Listen({&demo, [&demo] {
                                                                                     demo.ChangeContentListLength();
                                                                                   }});
}

// The constructor is what counts in these constants: it registers the tool at startup, though
// nothing uses the object afterwards. The build function is only stored then, and runs when the
// scene "Tool/validator" is opened.
const RegisteredTool kValidator(
    "validator", "checks the level files (Space), spawns every level (T), checks or plays a level typed in",
    BuildValidator);
const RegisteredTool kCreate("bench-create",
                             "plays the test level and lines one bird of each kind up; Q to O play their clips",
                             // One bird of each of the test level's ten kinds.
                             [] { BuildBench<Createlevel>("Createlevel", LineUpPlaces(3, 12)); });
const RegisteredTool kAnim("bench-anim", "plays the test level and lines every bird up; Q to O play their clips",
                           // The test level's two birds of each of its ten kinds.
                           [] { BuildBench<TestAnim>("TestAnim", LineUpPlaces(4, 20), 1); });
const RegisteredTool kScrollList("scroll-list", "a list that wraps around as it is dragged", BuildScrollList);
const RegisteredTool kLevelTypes("level-types", "reads which levels bring which obstacle from a spreadsheet",
                                 BuildLevelTypes);

}  // namespace
}  // namespace pelmora
