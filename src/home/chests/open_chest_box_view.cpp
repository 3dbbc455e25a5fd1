/*
 * Builds the chest popup from the shared celebration and chest stage, adds the tap area and two
 * hints, and registers the builder under the path that OpenChestBox::Setup asks for.
 */
#include "engine/graphics/canvas_group.h"
#include "home/chests/open_chest_box.h"
#include "shell/popups/rewards/reward_popups_view.h"

namespace pelmora {
namespace {

void Build(Node& root) {
  const skin::PopupParts popup = BuildCelebration(root, "s_chest_title");
  ChestBox::Stage stage = BuildChestStage(popup);
  // The canvas groups are what OpenChestBox fades; its InitState sets both to 0.
  const OpenChestBox::Links links{
      .tabToOpenBtn = skin::TapArea(popup.content, "tabToOpenBtn"),
      .tabToOpenGruop = MakeTapHint(popup.content, "tabToOpenGruop", "s_tap_to_open").Add<CanvasGroup>(),
      .tabToClaimGruop = MakeTapHint(popup.content, "tabToClaimGruop", "s_tap_to_claim").Add<CanvasGroup>(),
  };
  root.Add<OpenChestBox>(FrameOf(popup), std::move(stage), links);
}

const RegisteredTemplate kTemplate(PathPopups::OPEN_CHEST_BOX, Build);

}  // namespace
}  // namespace pelmora
