/*
 * Builds the language chooser and the template for its rows, and registers the chooser. The grid
 * starts empty, because LanguageBox::Init makes the rows once it knows the languages.
 */
#include "engine/ui/layout.h"
#include "shell/popups/column_popup.h"
#include "shell/popups/settings/language_box.h"
#include "shell/popups/settings/language_item.h"

namespace pelmora {
namespace {

constexpr Vec2 kRowSize{400, 124};

void BuildRow(Node& root) {
  Button& button = skin::PlainButton(root.SetSize(kRowSize), "flagBtn", {.size = kRowSize});
  Node& card = skin::Card(skin::FaceOf(button), "card", {}).GetNode();
  Node& socket =
      skin::Icon(card, "socket",
                 {.at = {56, 4}, .size = 56, .anchor = anchor::kLeft, .sprite = "ui/circle", .tint = skin::kTan})
          .GetNode();
  // The tick is 76 wide in a socket of 56, so it reaches over the rim. The socket stays visible on
  // rows that are not selected.
  root.Add<LanguageItem>(LanguageItem::Links{
      .button = button,
      .languageText = skin::Body(card, "languageText",
                                 {.at = {44, 4}, .size = {284, 104}, .fontSize = 44, .align = TextAlign::Left}),
      .selectedImage = skin::Icon(socket, "selectedImage", {.size = 76, .sprite = "icon/done"}).GetNode(),
  });
}

void Build(Node& root) {
  const skin::PopupParts popup = ColumnPopup(root, {.at = {0, 20}, .size = {960, 1000}, .key = "s_language"});
  // The height starts at 0 because the layout fits the node to its rows.
  Node& grid = popup.content.AddChild("parentGroup", {.size = {820, 0}});
  // Two rows of 400 and the gap of 14 take 814 of the 820 available.
  grid.Add<GridLayout>(2, LayoutOptions{.spacing = 14, .fitsContent = true});
  root.Add<LanguageBox>(FrameOf(popup), grid, Template("LanguageItem", BuildRow), popup.closeBtn);
}

const RegisteredTemplate kTemplate(PathPopups::LANGUAGE_BOX, Build);

}  // namespace
}  // namespace pelmora
