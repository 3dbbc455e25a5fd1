/*
 * Lays out the pause popup as a column with a picture and three buttons, and registers that
 * builder under the path by which `PasueBox::Setup` obtains the box.
 */
#include "board/popups/pasue_box.h"
#include "shell/popups/column_popup.h"

namespace pelmora {
namespace {

using skin::Tone;

void Build(Node& root) {
  constexpr Vec2 kButtonSize{620, 150};
  const skin::PopupParts popup = ColumnPopup(root, {.size = {860, 1000}, .key = "s_title_pause"});

  // Nothing here moves: a paused game may be left for hours, and a still screen is not drawn.
  Node& picture = popup.content.AddChild("picture", {.size = {700, 280}});
  skin::Glow(picture, "glow", {.size = 460, .tint = skin::kGold});
  skin::Icon(picture, "teapot", {.size = 260, .sprite = "shell/teapot"});

  const auto button = [&](std::string name, Tone tone, std::string icon, std::string key) -> Button& {
    return skin::Button(popup.content, std::move(name),
                        {.size = kButtonSize, .tone = tone, .icon = std::move(icon), .key = std::move(key)});
  };
  // Designated initializers must keep the field order of `Links`, and braces evaluate them in that
  // order. The buttons are therefore also added to the content as resume, settings, quit;
  // reordering the fields would reorder the popup.
  const PasueBox::Links links{
      .resumeBtn = button("resumeBtn", Tone::Green, "icon/play", "s_resume"),
      .settingBtn = button("settingBtn", Tone::Blue, "icon/gear", "s_settings"),
      .quitBtn = button("quitBtn", Tone::Red, "icon/exit", "s_quit"),
      .closeBtn = popup.closeBtn,
  };
  root.Add<PasueBox>(FrameOf(popup), links);
}

const RegisteredTemplate kTemplate(PathPopups::PAUSE_BOX, Build);

}  // namespace
}  // namespace pelmora
