/*
 * Builds the node tree of the profile popup and registers the builder as a template. The column
 * holds a naming group above a linking group, and the widgets that the box drives are handed to it
 * through Links. The box component comes last, because it needs those widgets to exist.
 */
#include "online/sugget_login_pvp_box.h"
#include "shell/popups/column_popup.h"

namespace pelmora {
namespace {

constexpr size_t kLongestName = 16;

void Build(Node& root) {
  root.SetName("SuggetLoginPvPBox");
  const skin::PopupParts popup = ColumnPopup(root, {.size = {920, 1260}, .key = "s_your_profile"}, 30);
  popup.closeBtn->GetNode().SetName("btnClose");

  Node& naming = popup.content.AddChild("nameGroup", {.size = {760, 440}});
  // Notify restores the caption from the same key, so a change of text key has to be made in both
  // places.
  Label& caption = skin::Heading(naming, "caption", {.at = {0, 165}, .key = "s_choose_name"});
  TextInput& ipfName = skin::TextField(naming, "ipfName", {.at = {0, 40}, .key = "s_name_hint"});
  ipfName.SetCharacterLimit(kLongestName);

  Node& linking = popup.content.AddChild("linkGroup", {.size = {760, 560}});
  skin::Well(linking, "well", {});
  skin::Icon(linking, "cloud", {.at = {0, 172}, .size = 220, .sprite = "online/cloud"}).GetNode().Add<skin::Bob>();
  skin::Body(linking, "explanation", {.at = {0, 0}, .size = {700, 150}, .key = "s_link_explanation"});
  // Shares its position with btnLoginFB below, which works because InitState shows just one of the
  // two.
  Node& linkedNote = linking.AddChild("linkedNote", {.at = {0, -175}});
  skin::Icon(linkedNote, "tick", {.at = {-260, 0}, .size = 100, .sprite = "icon/done"});
  skin::Heading(linkedNote, "text", {.at = {60, 0}, .size = {520, 90}, .key = "s_account_linked"});

  // Designated initialisers must follow the order in which Links declares its members.
  const SuggetLoginPvPBox::Links links{
      .btnClose = popup.closeBtn,
      .btnLoginFB = skin::Button(linking, "btnLoginFB",
                                 {.at = {0, -175},
                                  .size = {660, 140},
                                  .tone = skin::Tone::Blue,
                                  .icon = "icon/person",
                                  .key = "s_link_account"}),
      .btnConfirm = skin::Button(naming, "btnConfirm", {.at = {0, -130}, .size = {440, 140}, .key = "s_save_name"}),
      .ipfName = ipfName,
      .caption = caption,
      .nameGroup = naming,
      .linkedNote = linkedNote,
  };
  root.Add<SuggetLoginPvPBox>(FrameOf(popup), links);
}

// Setup obtains the box by this same path, so the two must agree.
const RegisteredTemplate kTemplate(PathPopups::SUGGET_LOGIN_BOX, Build);

}  // namespace
}  // namespace pelmora
