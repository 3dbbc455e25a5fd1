/*
 * Builds the settings popup from top to bottom and registers it. Build adds the switch rows first,
 * then a row of buttons, a row of links, the restore button and the small print. It collects the
 * controls in SettingBox::Links and adds the component last, when all of them exist. What the
 * switches and buttons do is bound in SettingBox, not here.
 */
#include "engine/ui/layout.h"
#include "shell/popups/column_popup.h"
#include "shell/popups/settings/setting_box.h"
#include "shell/widgets/toggle_ui_handle.h"

namespace pelmora {
namespace {

using skin::Tone;

// The switch rows, button rows, restore button and small print share this width, so the column has
// even edges.
constexpr float kWidth = 780;
// A little above a caption's own, which reads too small on a phone.
constexpr float kSmallPrintSize = 36;

// Returns the switch and not the row. Its parent is the row, and Build relies on that to find the
// row for notifications.
Toggle& AddSwitchRow(Node& column, const std::string& name, Tone tone, std::string icon, std::string key) {
  Node& row = skin::Well(column, name + "Row", {.size = {kWidth, 124}}).GetNode();
  Node& medal =
      skin::Icon(row, "medal",
                 {.at = {72, 0}, .size = 100, .anchor = anchor::kLeft, .sprite = skin::Toned("ui/round", tone)})
          .GetNode();
  skin::Icon(medal, "icon", {.at = {0, 4}, .size = 60, .sprite = std::move(icon)});
  skin::Body(row, "label",
             {.at = {-42, 0}, .size = {410, 110}, .key = std::move(key), .fontSize = 48, .align = TextAlign::Left});
  Toggle& toggle = skin::Switch(row, name, {.at = {-116, 0}, .anchor = anchor::kRight});
  row.Add<MirroredForReading>();
  return toggle;
}

Node& AddRow(Node& column, float height) {
  Node& row = column.AddChild("row", {.size = {kWidth, height}});
  // Places the children side by side in the order they are added, so callers give no positions.
  row.Add<RowLayout>(LayoutOptions{.spacing = 16});
  return row;
}

Button& AddLink(Node& row, std::string name, std::string key) {
  Button& link = skin::PlainButton(row, std::move(name), {.size = {250, 100}});
  // The label is as large as the button and coloured blue, which makes the plain button look like
  // a text link.
  skin::Body(skin::FaceOf(link), "label",
             {.size = {250, 100}, .key = std::move(key), .fontSize = 42, .color = skin::ShadesOf(Tone::Blue).main});
  return link;
}

void Build(Node& root) {
  // Two of these and the gap of 16 from AddRow give 2 * 382 + 16 = 780, which is kWidth.
  constexpr Vec2 kButtonSize{382, 130};
  const skin::PopupParts popup = ColumnPopup(root, {.at = {0, 20}, .key = "s_settings"}, 16);
  Node& column = popup.content;

  Toggle& sound = AddSwitchRow(column, "soundBtn", Tone::Blue, "icon/sound", "s_sound");
  Toggle& music = AddSwitchRow(column, "musicBtn", Tone::Pink, "icon/music", "s_music");
  Toggle& vibration = AddSwitchRow(column, "vibrationBtn", Tone::Teal, "icon/vibration", "s_vibration");
  Toggle& notices = AddSwitchRow(column, "notificationBtn", Tone::Purple, "icon/bell", "s_notifications");
  Toggle& tracking = AddSwitchRow(column, "toggleTargetAds", Tone::Orange, "icon/person", "s_personalised_ads");
  // Both rows are made before the restore button to stand above it. Their buttons come later,
  // which does not change the place of the rows in the column.
  Node& buttons = AddRow(column, 150);
  Node& links = AddRow(column, 90);
  Button& restore = skin::Button(column, "restorePurchaseBtn",
                                 {.size = {kWidth, 120}, .tone = Tone::Blue, .key = "s_restore_purchases"});
  // The version takes -370 to -70 and the id -50 to 370, so the two texts keep 20 between them and
  // end equally far from the edges.
  Node& smallPrint = column.AddChild("smallPrint", {.size = {kWidth, 44}});

  // The initialisers run in the order written, so the language button comes before the rating
  // button, and support, terms and privacy follow in that order. notificationRow is the parent of
  // its switch, so that SettingBox can hide icon, label and switch together. The switch for
  // targeted ads is handed over through a ToggleUIHandle on its own node.
  const SettingBox::Links ui{
      .soundBtn = sound,
      .musicBtn = music,
      .vibrationBtn = vibration,
      .notificationBtn = notices,
      .notificationRow = *notices.GetNode().Parent(),
      .toggleTargetAds = tracking.GetNode().Add<ToggleUIHandle>(tracking),
      .languageBtn = skin::Button(buttons, "languageBtn",
                                  {.size = kButtonSize, .tone = Tone::Blue, .icon = "icon/globe", .key = "s_language"}),
      .rateUsBtn = skin::Button(buttons, "rateUsBtn", {.size = kButtonSize, .icon = "icon/star", .key = "s_rate_us"}),
      .supportBtn = AddLink(links, "supportBtn", "s_support"),
      .termsBtn = AddLink(links, "termsBtn", "s_terms"),
      .privacyBtn = AddLink(links, "privacyBtn", "s_privacy"),
      .restorePurchaseBtn = restore,
      .closeBtn = popup.closeBtn,
      .versionTxt =
          skin::Caption(smallPrint, "versionTxt",
                        {.at = {-220, 0}, .size = {300, 50}, .fontSize = kSmallPrintSize, .align = TextAlign::Left}),
      .idTxt =
          skin::Caption(smallPrint, "idTxt",
                        {.at = {160, 0}, .size = {420, 50}, .fontSize = kSmallPrintSize, .align = TextAlign::Right}),
  };
  smallPrint.Add<MirroredForReading>();
  root.Add<SettingBox>(FrameOf(popup), ui);
}

// Must use the same path as SettingBox::Setup, which obtains the box by it.
const RegisteredTemplate kTemplate(PathPopups::SETTING_BOX, Build);

}  // namespace
}  // namespace pelmora
