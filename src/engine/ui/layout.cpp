/*
 * Places children in two separate ways. Layout groups list themselves while enabled; `ApplyAll`
 * starts from the outermost ones, which have the groups on their children laid out first, because
 * a group's size may depend on its content. `MirroredForReading` instead keeps a row as it was
 * placed by hand, and flips it when the reading direction changes.
 */
#include "engine/ui/layout.h"

#include "engine/graphics/label.h"
#include "engine/text/text_table.h"

namespace pelmora {
namespace {

std::vector<Ref<LayoutGroup>> running;

const LayoutGroup* EnabledGroupOn(const Node* node) {
  const LayoutGroup* const group = node ? node->Get<LayoutGroup>() : nullptr;
  return group && group->IsEnabled() ? group : nullptr;
}

}  // namespace

void LayoutGroup::OnEnable() { running.emplace_back(this); }
void LayoutGroup::OnDisable() { std::erase(running, Ref(this)); }

void LayoutGroup::ApplyAll() {
  for (const Ref<LayoutGroup>& group : running) {
    // A group whose parent node has an enabled group is left to that one, which applies it while
    // measuring.
    if (group && !EnabledGroupOn(group->GetNode().Parent())) group->Apply();
  }
}

void LayoutGroup::Apply() const {
  const std::vector<Line> lines = MeasureLines();
  // Starts one spacing short, because every line adds one: three lines of 10 with a spacing of 4
  // give -4 + 3 * 14 = 38.
  Vec2 content{0, lines.empty() ? 0 : -options.spacing};
  for (const Line& line : lines)
    content = {std::max(content.x, line.size.x), content.y + options.spacing + line.size.y};
  // Must come before the rectangle is read below, since it may change the node's size.
  if (options.fitsContent) FitTo(content);

  const Rect rect = GetNode().LocalRect();
  const Insets& padding = options.padding;
  const Rect room{rect.min + Vec2(padding.left, padding.bottom), rect.max - Vec2(padding.right, padding.top)};
  // The spare height is shared out by the alignment: in a room of 100 with 38 of content, 0.5
  // leaves 31 above the first line.
  float top = room.max.y - (room.Size().y - content.y) * (1 - options.align.y);
  const bool isMirrored = TextTable::ReadsRightToLeft();
  for (const Line& line : lines) {
    float left = room.min.x + (room.Size().x - line.size.x) * options.align.x;
    for (Node* node : line.nodes) {
      const Vec2 size = node->Size();
      const float bottom = top - line.size.y + (line.size.y - size.y) * options.align.y;
      // Measures the same distance from the other side: in a room from 0 to 100, a child 20 wide
      // at 10 goes to 70.
      const float x = isMirrored ? room.min.x + room.max.x - left - size.x : left;
      // A node's position is that of its pivot, not of its lower left corner.
      node->SetLocalPosition(Vec2(x, bottom) + size * node->Pivot());
      left += size.x + options.spacing;
    }
    top -= line.size.y + options.spacing;
  }
}

std::vector<LayoutGroup::Line> LayoutGroup::MeasureLines() const {
  std::vector<Line> lines;
  for (Node* child : GetNode().Children()) {
    if (!child->IsActive()) continue;
    // Before the child's size is read, as this may change it, and before the check for
    // `OutsideLayout`, as `ApplyAll` leaves the group on such a child to this one.
    if (const LayoutGroup* inner = EnabledGroupOn(child)) inner->Apply();
    if (child->Get<OutsideLayout>()) continue;

    // The width starts one spacing short, as the first child adds one too. Seven children at three
    // per line make lines of 3, 3 and 1.
    if (lines.empty() || lines.back().nodes.size() >= perLine) lines.push_back({.size = {-options.spacing, 0}});
    Line& line = lines.back();
    line.nodes.push_back(child);
    line.size = {line.size.x + options.spacing + child->Size().x, std::max(line.size.y, child->Size().y)};
  }
  return lines;
}

void LayoutGroup::FitTo(Vec2 content) const {
  const Insets& padding = options.padding;
  const Vec2 size = GetNode().Size();
  const Vec2 fitted = perLine == kOneLine ? Vec2(content.x + padding.left + padding.right, size.y)
                                          : Vec2(size.x, content.y + padding.top + padding.bottom);
  if (fitted != size) GetNode().SetSize(fitted);
}

namespace {

TextAlign Mirrored(TextAlign align) {
  return align == TextAlign::Left ? TextAlign::Right : align == TextAlign::Right ? TextAlign::Left : align;
}

}  // namespace

void MirroredForReading::OnCreate() {
  // Children added after this are not mirrored.
  for (Node* child : GetNode().Children()) asBuilt.push_back({child, child->Position().x});
}

void MirroredForReading::OnLateFrame() {
  if (TextTable::ReadsRightToLeft() != isMirrored) Mirror(!isMirrored);
}

// A child's middle goes as far to the other side of the row's middle.
void MirroredForReading::Mirror(bool value) {
  isMirrored = value;
  const float middle = GetNode().LocalRect().Centre().x;
  for (const Place& place : asBuilt) {
    if (!place.node) continue;
    // Goes back to the recorded place first, so that the middle is measured from there and
    // repeated changes of language do not add up.
    Node& node = place.node->SetX(place.x);
    const float centre = node.LocalPosition().x + node.LocalRect().Centre().x;
    // With the row's middle at 50, a child centred at 20 moves by 60 and ends centred at 80.
    if (value) node.SetX(place.x + 2 * (middle - centre));
    if (auto* const label = node.Get<Label>()) {
      TextStyle style = label->Style();
      style.align = Mirrored(style.align);
      label->SetStyle(style);
    }
  }
  for (const Ref<Node>& picture : turning) {
    // Negating is its own reverse, so the same step turns the pictures both ways. It relies on
    // `Mirror` being called only when the direction changes.
    if (picture) picture->SetScale({-picture->Scale().x, picture->Scale().y}).SetRotation(-picture->Rotation());
  }
}

}  // namespace pelmora
