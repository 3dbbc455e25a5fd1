#include "home/top_bar/lable_info_view.h"

#include "home/top_bar/lable_info.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

constexpr size_t kLongestName = 15;
constexpr float kTrackHeight = 64;
constexpr float kTickSize = 96;
// The tick stands this far into the gap before the level chest, whose own tick it must not touch.
constexpr float kTickOverhang = 4;
constexpr float kTickGap = 6;
// The avatar's frame stands this far out of the label's left edge; the field covers it too.
constexpr float kFrameOverhang = 20;
constexpr float kFrameSize = 108;

}  // namespace

LableInfo& MakeLableInfo(Node& parent, const Place& place) {
  Node& root = parent.AddChild("LableInfo", place);
  const Vec2 room{place.size.x - 110, kTrackHeight};
  const Vec2 middle{38, 0};
  const Vec2 field{place.size.x + kFrameOverhang + kTickOverhang - kTickSize - kTickGap, kFrameSize};
  Button& edit = skin::PlainButton(root, "btnEdit", {.size = place.size});
  Node& face = skin::FaceOf(edit);
  skin::Strip(face, "track", {.size = {place.size.x, kTrackHeight}, .sprite = "ui/track"});
  Node& frame = skin::Icon(face, "frame",
                           {.at = {kFrameSize / 2 - kFrameOverhang, 0},
                            .size = kFrameSize,
                            .anchor = anchor::kLeft,
                            .sprite = "ui/medal_teal"})
                    .GetNode();

  const LableInfo::Links links{
      .thumnail = skin::Icon(frame, "thumnail", {.at = {0, 3}, .size = 76, .sprite = "avatar"}),
      .tvName = skin::Heading(face, "tvName", {.at = middle, .size = room, .on = skin::On::Dark, .fontSize = 46}),
      .btnEdit = edit,
      // The field and its tick share the label's own width, so that the tick never lands on its neighbour's.
      .nameField = skin::TextField(
          root, "nameField",
          {.at = {field.x / 2 - kFrameOverhang, 0}, .size = field, .anchor = anchor::kLeft, .key = "s_home_your_name"}),
      .btnConfirm = skin::RoundButton(root, "btnConfirm",
                                      {.at = {kTickOverhang - kTickSize / 2, 0},
                                       .size = kTickSize,
                                       .anchor = anchor::kRight,
                                       // The round buttons' own blue: the level chest's green mark of levels
                                       // done stands just beside it.
                                       .icon = "icon/check"}),
      .btnShowPopupSuggetLogin = skin::TapArea(root, "btnShowPopupSuggetLogin"),
      .fxStarName = skin::Emitter(face, "fxStarName", {.at = middle, .size = 160}).GetNode().SetActive(false),
      .notiObj = skin::Badge(frame, "notiObj", {.at = {38, 42}, .size = {52, 52}, .text = "!"}).node.SetActive(false),
  };
  links.nameField->SetCharacterLimit(kLongestName);
  links.nameField->SetActive(false);
  links.btnConfirm->SetActive(false);
  return root.Add<LableInfo>(links);
}

}  // namespace pelmora
