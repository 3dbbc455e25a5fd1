/*
 * Creates the story's widgets in the slots of the home screen and hands them to their components
 * through Links structures. MakeStoryHome runs the builders in order of need: the panel first,
 * then the home widgets that refer to it, then the tutorials that refer to both, and last the
 * conversation and the loading covers. That order also decides what lies in front, since later
 * siblings cover earlier ones. MakeProgressMark stands apart and adds one mark at a time to the
 * panel's progress row.
 */
#include "home/story/story_view.h"

#include "engine/graphics/canvas_group.h"
#include "home/cover_view.h"
#include "home/story/conversion_story_view.h"
#include "home/story/hammer_top_ui.h"
#include "home/story/reward_story_element.h"
#include "home/story/story_home_controller.h"
#include "home/story/story_home_view.h"
#include "home/story/story_panel.h"
#include "home/story/tutorials/build_tutorials.h"
#include "home/story/tutorials/tutorial_story.h"
#include "home/story/tutorials/tutorial_story_controller.h"
#include "shell/popups/rewards/type_chest.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

using skin::Tone;

constexpr float kTopBarY = -100;
// Serves both as the width of the row and as the total of the marks' spacing, so that the last
// mark falls on the row's right end.
constexpr float kMarksWidth = 880;
constexpr Vec2 kScreenWide{1500, 0};
constexpr Color kLoadingSky = Color::Hex(0x5CB8FA);

// Starts a group invisible and lets taps through it, so that it blocks nothing before it is shown.
CanvasGroup& AddHiddenGroup(Node& node) {
  auto& group = node.Add<CanvasGroup>();
  group.SetAlpha(0);
  group.SetBlocksTaps(false);
  return group;
}

StoryPanel& MakePanel(Node& parentClosed, Node& parentOpen) {
  Node& root = skin::Group(parentClosed, "StoryPanel");
  // This group and the next are looked up by name in MakeHomeWidgets and MakeTutorials, and the
  // results are dereferenced at once, so a new name has to be changed there too.
  Node& buttons = skin::Group(root, "parentBtnsBuild");
  Node& tutorialButtons = skin::Group(root, "parentBtnBuildTut");
  const skin::CounterParts hammers = skin::Counter(
      root, "HammerTopUI",
      {.at = {10, kTopBarY}, .size = {330, 96}, .anchor = anchor::kTop, .icon = "icon/hammer", .hasPlus = true});
  Node& progress = skin::Well(root, "progessImg",
                              {.at = {0, 290}, .size = {1010, 150}, .anchor = anchor::kBottom, .tone = Tone::Blue})
                       .GetNode();
  // The shift to the left makes room for the chest on the last mark. In the well of 1010 the row
  // runs from 39 to 919, and the chest, 150 wide and 14 further right, reaches 1008.
  Node& marks = progress.AddChild("contentReward", {.at = {-26, 0}, .size = {kMarksWidth, 100}});

  // The initialisers run in the order written, so the cover panelInteract is added after the
  // buttons and the counter and lies over them. A button created after it would escape the cover.
  return root.Add<StoryPanel>(StoryPanel::Links{
      .canvasGroup = AddHiddenGroup(root),
      .backHomeBtn = skin::SquareButton(root, "backHomeBtn",
                                        {.at = {100, kTopBarY}, .anchor = anchor::kTopLeft, .icon = "icon/back"}),
      .storyMapBtn = skin::SquareButton(
          root, "storyMapBtn",
          {.at = {-100, kTopBarY}, .anchor = anchor::kTopRight, .tone = Tone::Teal, .icon = "icon/story_map"}),
      .hammerTopUI = hammers.node.Add<HammerTopUI>(HammerTopUI::Links{hammers.label, hammers.plus, hammers.button}),
      .hammerIcon = hammers.icon.GetNode(),
      .panelInteract = Cover(root, "panelInteract", kClear).GetNode(),
      .buildBtnsParentCG = buttons.Add<CanvasGroup>(),
      .buildBtnsTutParentCG = tutorialButtons.Add<CanvasGroup>(),
      .progessImg = progress,
      .contentReward = marks,
      .parentActive = parentOpen,
  });
}

StoryHomeView::Links MakeHomeWidgets(const StorySlots& slots, StoryPanel& panel) {
  const skin::CounterParts hammers =
      skin::Counter(slots.hammerCounter, "addHammerBtn",
                    {.size = slots.hammerCounter.Size(), .icon = "icon/hammer", .hasPlus = true});
  hammers.label.GetNode().SetName("numHammerTxt");

  // The buttons copy the slot's size here, so the slot must have its final size before the story
  // is made.
  const Vec2 size = slots.storyButton.Size();
  Node& buttons = skin::Group(slots.storyButton, "storyBtnParents");
  Button& open = skin::Button(buttons, "openStoryBtn", {.size = size, .tone = Tone::Orange});
  Node& face = skin::FaceOf(open);
  skin::Icon(face, "hammer", {.at = {66, 8}, .size = 104, .anchor = anchor::kLeft, .sprite = "icon/hammer"});
  // Keeps the title and the bar clear of the hammer at every slot size. The hammer spans 14 to 118
  // from the left edge; the text and the bar, centred 48 to the right, start at 123 and end 27
  // before the right edge. In a slot of 500 they are 350 wide.
  const float width = size.x - 150;
  skin::Heading(face, "title",
                {.at = {48, 36}, .size = {width, 66}, .tone = Tone::Orange, .key = "s_story_build", .fontSize = 54});
  const skin::BarParts bar = skin::Bar(face, "progress", {.at = {48, -26}, .size = {width, 56}, .fontSize = 40});
  bar.label.GetNode().SetName("progessTxt");
  const skin::Labelled badge =
      skin::Badge(face, "notiCanBuildObj", {.at = {-4, 10}, .anchor = anchor::kTopRight, .text = "1"});
  badge.node.Add<skin::Pulse>(0.15f);
  // Takes the same place and size as the open button and lies in front of it, so just one of the
  // two should be active at a time.
  Button& next = skin::Button(buttons, "openNewStoryBtn", {.size = size, .tone = Tone::Purple, .key = "s_story_next"});
  skin::FaceOf(next).Add<skin::Shine>();

  return {.hammerCounter = slots.hammerCounter,
          .numHammerTxt = hammers.label,
          .addHammerBtn = hammers.button,
          .iconHammerTop = hammers.icon.GetNode(),
          .progessImg = bar.fill,
          .progessTxt = bar.label,
          .openStoryBtn = open,
          .openNewStoryBtn = next,
          .notiCanBuildObj = badge.node,
          .numCanBuildTxt = badge.label,
          .storyBtnParents = buttons,
          .parentBtnsBuild = *panel.GetNode().Find("parentBtnsBuild"),
          .storyPanel = panel,
          .parentUIHome = slots.overlay};
}

ConversionStoryView::Slide MakeBlackBar(Node& parent, std::string name, Vec2 side, float height) {
  // Anchor and pivot are the same edge, so at zero the bar lies just inside the screen, and a
  // shift by its own height puts it just outside. For the top bar of 190 that is {0, 190}, for the
  // bottom one of 380 it is {0, -380}.
  const Vec2 out{0, side == anchor::kTop ? height : -height};
  Node& bar = parent.AddChild(std::move(name),
                              {.at = out, .size = kScreenWide + Vec2(0, height), .anchor = side, .pivot = side});
  bar.Add<Image>(Sprite(), skin::kShade).SetAlpha(1);
  return {.node = bar, .out = out};
}

ConversionStoryView& MakeConversation(Node& parent) {
  constexpr Vec2 kIn{0, 470};
  constexpr Vec2 kOut{0, -420};
  Node& root = skin::Group(parent, "ConversionStoryView").SetActive(false);
  Cover(root, "dimming", Color::Hex(0x0A1330, 0.25f));
  // Covers the whole view, so that a tap nearly anywhere moves on. The skip button is added later
  // and lies in front, which lets it take its own taps.
  Button& next = skin::TapArea(root, "nextBtn");
  const ConversionStoryView::Slide top = MakeBlackBar(root, "blackTopPanel", anchor::kTop, 190);
  const ConversionStoryView::Slide bottom = MakeBlackBar(root, "blackBotPanel", anchor::kBottom, 380);

  // The panel begins below the screen. At -420 the bubble's top edge is at -225 and the larger
  // bird's at -215, so neither shows before the slide to kIn.
  Node& panel = root.AddChild("conversionPanel", {.at = kOut, .anchor = anchor::kBottom});
  const skin::Labelled bubble =
      skin::Bubble(panel, "bubble", {.at = {190, 30}, .size = {640, 330}, .tail = skin::Tail::Left});
  bubble.label.GetNode().SetName("conversionTxt");
  skin::Icon(bubble.node, "more",
             {.at = {-50, 44}, .size = 44, .anchor = anchor::kBottomRight, .sprite = "icon/play", .tint = skin::kGold})
      .GetNode()
      .Add<skin::Bob>(Vec2(8, 0), 0.8f);
  Node& bird = panel.AddChild("bird", {.at = {-335, 0}});
  // The bobbing is on the shared parent, so it moves whichever bird is shown and leaves the icons'
  // own positions alone.
  bird.Add<skin::Bob>(Vec2(0, 8), 1.4f);

  return root.Add<ConversionStoryView>(ConversionStoryView::Links{
      .skipBtn = skin::Button(root, "skipBtn",
                              {.at = {-170, kTopBarY},
                               .size = {260, 104},
                               .anchor = anchor::kTopRight,
                               .tone = Tone::Blue,
                               .key = "s_story_skip"}),
      .nextBtn = next,
      .conversionTxt = bubble.label,
      .poorBirdObj = skin::Icon(bird, "poorBirdObj", {.at = {-20, 0}, .size = 380}),
      .happyBirdObj = skin::Icon(bird, "happyBirdObj", {.size = 410}),
      .conversionCG = AddHiddenGroup(root),
      .blackTopPanel = top,
      .blackBotPanel = bottom,
      .conversionPanel = {.node = panel, .in = kIn, .out = kOut},
  });
}

TutorialStoryController& MakeTutorials(Node& overlay, const StoryHomeView::Links& home) {
  Node& root = skin::Group(overlay, "TutorialStoryController");
  // Holds the black cover and, in front of it, the hint with its hand; it stays inactive until the
  // step shows it.
  Node& layer = skin::Group(root, "parentTut").SetActive(false);
  Image& black = Cover(layer, "panelBlack", kBlack);
  Node& hint = layer.AddChild("tutObj");
  skin::Bubble(hint, "bubble", {.at = {-150, 260}, .size = {640, 210}, .key = "s_story_hint", .tailOffset = 150});
  // Its finger rests on the button below its progress, so that the hand hides none of the words.
  MakePointingHand(hint, "hand").SetPosition({110, -70});
  auto& play = root.Add<TutorialStory>(TutorialStory::Links{
      .parentTut = layer,
      .panelBlack = black,
      .tutObj = hint,
      .playStoryBtn = home.openStoryBtn,
      .panelInteract = Cover(root, "panelInteract", kClear).GetNode().SetActive(false),
  });

  // The hand lives in the same group into which the build step moves the element's button. Only as
  // siblings can the hand be brought in front of that button.
  Node& buttonLayer = *home.storyPanel->GetNode().Find("parentBtnBuildTut");
  Node& hand = MakePointingHand(buttonLayer, "handTutBuildElement").SetActive(false);
  auto& controller = root.Add<TutorialStoryController>(hand);
  controller.tutorials = {play, root.Add<TutorialBuildElementStory>(buttonLayer),
                          root.Add<TutorialBuildElementStoryNotEnough>()};
  return controller;
}

}  // namespace

StoryHomeController& MakeStoryHome(const StorySlots& slots) {
  // Seen only when no story can be loaded.
  skin::Backdrop(slots.scene, "sky", Tone::Blue).SetTakesTaps(false);
  Node& parentStory = skin::Group(slots.scene, "parentStory");
  // The open panel's parent is the first thing added to the overlay, so the tutorials, the
  // conversation and the covers all lie above an open panel.
  StoryPanel& panel = MakePanel(slots.scene, skin::Group(slots.overlay, "parentActive"));
  const StoryHomeView::Links widgets = MakeHomeWidgets(slots, panel);
  TutorialStoryController& tutorials = MakeTutorials(slots.overlay, widgets);
  ConversionStoryView& conversation = MakeConversation(slots.overlay);
  // Added last, so that the covers hide everything else that the story puts in the overlay. Of the
  // two, the sky lies in front of the black one.
  Node& covers = skin::Group(slots.overlay, "panelInitStoryObj");

  return slots.scene.Add<StoryHomeController>(StoryHomeController::Links{
      .view = slots.scene.Add<StoryHomeView>(widgets),
      .conversionStoryView = conversation,
      .tutorialStoryController = tutorials,
      .parentStory = parentStory,
      .panelInitStoryObj = covers,
      .panelInitStoryInGamePlay = Cover(covers, "panelInitStoryInGamePlay", kBlack),
      .panelInitStoryInStartLoading = Cover(covers, "panelInitStoryInStartLoading", kLoadingSky).GetNode(),
  });
}

// Each mark ends a stretch of the bar, which passes beneath the marks before it.
RewardStoryElement& MakeProgressMark(Node& row, int index, int count) {
  // The count must be at least 1, and index runs from 0 to count - 1. With 8 marks the pitch is
  // 110, so the first mark is at 110 and the last at 880.
  const float pitch = kMarksWidth / count;
  // Leaves a gap of at least 8 between neighbours. Discs keep their full 70 up to 11 marks; with
  // 12 the pitch is about 73.3 and they shrink to about 65.3.
  const float size = std::min(pitch - 8, 70.0f);
  const bool isLast = index == count - 1;
  Node& mark = row.AddChild("mark", {.at = {(index + 1) * pitch, 0}, .anchor = anchor::kLeft});
  // Sends the new mark behind those already in the row. The marks must therefore be made in rising
  // order of index, or a stretch would cross the disc to its left.
  mark.SetSiblingIndex(0);
  // Only the first stretch has a free left end, which the pill rounds off; the square ones join
  // without a notch.
  const std::string stretch = index == 0 ? "ui/pill" : "ui/square";
  skin::Strip(mark, "track", {.at = {-pitch / 2, 0}, .size = {pitch, 26}, .sprite = stretch, .tint = skin::kNavy});
  // Has exactly the track's place and size, so the filled part hides the track beneath it.
  Image& fill = skin::Strip(
      mark, "fillProgessImg",
      {.at = {-pitch / 2, 0}, .size = {pitch, 26}, .sprite = stretch, .tint = skin::ShadesOf(Tone::Green).main});
  skin::Icon(mark, "disc", {.size = size, .sprite = "ui/circle", .tint = skin::kCream});
  Label& number = skin::Heading(mark, "indexRewardTxt", {.size = {size - 12, size}, .fontSize = 40});
  // Stays empty on all marks but the last, so RewardStoryElement has to check it before use.
  Ref<Node> chest;
  if (isLast) {
    chest = skin::Icon(mark, "chestObj", {.at = {14, 14}, .size = 150, .sprite = ChestSprite(TypeChest::StoryChest)})
                .GetNode();
    chest->Add<skin::Wiggle>();
  }
  // The done sign is created last and is 8 wider than the disc, so it covers both the disc and the
  // number when it shows.
  return mark.Add<RewardStoryElement>(RewardStoryElement::Links{
      .indexRewardTxt = number,
      .fillProgessImg = fill,
      .doneObj = skin::Icon(mark, "doneObj", {.size = size + 8, .sprite = "icon/done"}).GetNode(),
      .chestObj = chest,
  });
}

}  // namespace pelmora
