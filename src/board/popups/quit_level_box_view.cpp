/*
 * Lays out the quit popup, with a wiggling face, a warning, the row of losses and two buttons, and
 * registers the builder for `QuitLevelBox::Setup` to obtain by path.
 */
#include "board/popups/quit_level_box.h"
#include "shell/popups/column_popup.h"
#include "shell/popups/level/item_you_miss_ui.h"

namespace pelmora {
namespace {

void Build(Node& root) {
  constexpr Vec2 kButtonSize{600, 150};
  const skin::PopupParts popup = ColumnPopup(root, {.key = "s_title_quit"});
  skin::Icon(popup.content, "face", {.size = 240, .sprite = "shell/pleading"}).GetNode().Add<skin::Wiggle>(6.0f);
  skin::Heading(popup.content, "warning", {.key = "s_you_will_lose"});

  // Evaluated in the order written, which must match the fields of `Links`: the row is added to
  // the content first, then stay, then quit.
  const QuitLevelBox::Links links{
      .missedRow = MakeRewardRow(popup.content, "missedRow"),
      .stayBtn = skin::Button(popup.content, "stayBtn", {.size = kButtonSize, .key = "s_keep_playing"}),
      .quitBtn =
          skin::Button(popup.content, "quitBtn", {.size = kButtonSize, .tone = skin::Tone::Red, .key = "s_quit"}),
      .closeBtn = popup.closeBtn,
  };
  root.Add<QuitLevelBox>(FrameOf(popup), links);
}

const RegisteredTemplate kTemplate(PathPopups::QUIT_LEVEL_BOX, Build);

}  // namespace
}  // namespace pelmora
