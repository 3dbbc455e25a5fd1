/*
 * Builds the map popup, the scrolling map inside it and the single story cards. MakeStoryMap turns
 * a given viewport into a map, so any screen can host one. The map then calls MakeStoryCard for
 * each index, and the finished card receives its widgets and its three looks as links. Which of
 * the widgets are visible is decided later, by the card's InitState.
 */
#include "engine/core/text.h"
#include "engine/ui/scroll_view.h"
#include "home/story/popups/map_story_box.h"
#include "home/story/popups/map_story_element.h"
#include "home/story/popups/story_map.h"
#include "home/story/story_view.h"
#include "shell/popups/box_view.h"

namespace pelmora {
namespace {

using skin::Tone;

constexpr Vec2 kCardSize{820, 400};
// Cards are 400 high, so a pitch of 450 leaves a gap of 50 between them.
constexpr float kCardPitch = 450;
constexpr float kPictureSize = 336;

// Derives a whole look from one tone: panel, title strip and outline match, and the grey tone
// alone also greys the picture.
MapStoryElement::StateElementData LookOf(Tone tone, Color text) {
  return {.colorOutLineChapter = skin::ShadesOf(tone).dark,
          .colorTextContent = text,
          .bgSpr = skin::Toned("ui/panel", tone),
          .titleSpr = skin::Toned("ui/button", tone),
          .isIconGrey = tone == Tone::Grey};
}

void BuildBox(Node& root) {
  const skin::PopupParts popup =
      skin::Popup(AsPopupRoot(root), {.at = {0, 30}, .size = {1000, 1560}, .tone = Tone::Teal, .key = "s_story_map"});
  // The map's node is made first, because the box takes the map and the close button in its
  // constructor.
  root.Add<MapStoryBox>(FrameOf(popup), MakeStoryMap(skin::Group(popup.content, "map")), *popup.closeBtn);
}

const RegisteredTemplate kTemplate(MapStoryBox::MAP_STORY_BOX, BuildBox);

}  // namespace

// The scroll view and the map sit on the same node, the scroll view first because the map needs a
// link to it.
StoryMap& MakeStoryMap(Node& viewport) { return viewport.Add<StoryMap>(ScrollView::AddTo(viewport)); }

MapStoryElement& MakeStoryCard(Node& content, int index, int count) {
  // Each card sets the same height again from the total: 6 cards make 2700.
  content.SetSize({content.Size().x, count * kCardPitch});
  // Measured up from the bottom edge: card 0 is centred at 225, card 1 at 675, so later stories
  // stand higher.
  const Vec2 at{0, (index + 0.5f) * kCardPitch};
  Node& card = content.AddChild(Format("story{0}", index), {.at = at, .size = kCardSize, .anchor = anchor::kBottom});
  // The link reaches down to the card below, which the first card does not have. It is centred
  // half a pitch down, in the middle of the gap, and its height of 56 tucks 3 under each card.
  if (index > 0) {
    skin::Picture(card, "link",
                  {.at = {0, -kCardPitch / 2}, .size = {26, 56}, .sprite = "ui/square", .tint = skin::kTan});
  }
  Image& ground = skin::Panel(card, "bgImg", {}).SetSliceScale(0.5f);

  // Pictures change sides from card to card.
  const float side = index % 2 == 0 ? -1 : 1;
  // On even cards the picture is at -210 and the words at 176, on odd ones the other way round.
  // The picture then spans -378 to -42 and the words -14 to 366, so they never overlap.
  Node& picture = skin::Group(card, "picture", {.at = {side * 210, 4}, .size = {kPictureSize, kPictureSize}});
  Node& words = skin::Group(card, "words", {.at = {side * -176, 0}, .size = {380, kCardSize.y}});
  // This sprite is only a start: SetUpUI replaces it with the one of the card's look.
  Image& title = skin::Strip(words, "titleImg", {.at = {0, 132}, .size = {350, 86}, .sprite = "ui/button_blue"});
  Image& icon = skin::Icon(picture, "iconStory", {.size = kPictureSize});
  // Same place and size as iconStory and added after it, so one picture can turn into the other on
  // the spot.
  Image& fakeIcon = skin::Icon(picture, "iconFakeStory", {.size = kPictureSize});
  Label& description = skin::Body(words, "contentStoryTxt", {.at = {0, 12}, .size = {360, 146}, .fontSize = 40});
  Button& help = skin::Button(words, "helpBtn", {.at = {0, -116}, .size = {320, 104}, .key = "s_story_help"});

  // The button, the done mark and the lock share nearly the same spot below the text. InitState
  // shows at most one of them.
  return card.Add<MapStoryElement>(MapStoryElement::Links{
      .bgImg = ground,
      .titleImg = title,
      .chapterTxt = skin::Heading(title.GetNode(), "chapterTxt",
                                  {.at = {0, 5}, .size = {320, 76}, .tone = Tone::Blue, .fontSize = 50}),
      .contentStoryTxt = description,
      .helpBtn = help,
      .tutHelpObj = MakePointingHand(words, "tutHelpObj").SetPosition({130, -110}).SetScale(0.7f),
      .doneObj = skin::Icon(words, "doneObj", {.at = {0, -112}, .size = 96, .sprite = "icon/done"}).GetNode(),
      .lockObj = skin::Icon(words, "lockObj", {.at = {0, -112}, .size = 96, .sprite = "icon/lock"}).GetNode(),
      .iconStory = icon,
      .iconFakeStory = fakeIcon,
      .iconCommingSoon = skin::Icon(picture, "iconCommingSoon", {.size = 230, .sprite = "icon/gift"}),
      .stateStoryPass = LookOf(Tone::Green, skin::kBrown),
      .stateStoryCurrent = LookOf(Tone::Orange, skin::kBrown),
      .stateStoryLock = LookOf(Tone::Grey, skin::kSoftBrown),
  });
}

}  // namespace pelmora
