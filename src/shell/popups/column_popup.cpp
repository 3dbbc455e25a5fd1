/*
 * Builds a popup around a column and keeps the main panel in step with the column's height. The
 * difference between the popup's asked height and the room left for content becomes a fixed
 * margin. HugColumn adds it to the column's height on each late frame.
 */
#include "shell/popups/column_popup.h"

#include "engine/ui/layout.h"

namespace pelmora {
namespace {

// Keeps a panel the same margin taller than a column inside it.
class HugColumn : public Component {
 public:
  HugColumn(ColumnLayout& column, float margin) : column(column), margin(margin) {}

 private:
  void OnLateFrame() override {
    // Laid out here first, so that the height read next is already up to date.
    column->Apply();
    GetNode().SetSize({GetNode().Size().x, column->GetNode().Size().y + margin});
  }

  Ref<ColumnLayout> column;
  float margin;
};

}  // namespace

skin::PopupParts ColumnPopup(Node& root, const skin::PopupOptions& options, float spacing) {
  const skin::PopupParts popup = skin::Popup(AsPopupRoot(root), options);
  const Vec2 room = popup.content.Size();
  Node& column = popup.content.AddChild("column", {.size = room});
  // A popup asked to be 900 high with 700 of room gets a margin of 200.
  popup.mainPanel.Add<HugColumn>(
      column.Add<ColumnLayout>(LayoutOptions{.spacing = spacing, .padding = {0, 0, 0, 16}, .fitsContent = true}),
      options.size.y - room.y);
  return {popup.shade, popup.mainPanel, column, popup.title, popup.closeBtn};
}

}  // namespace pelmora
