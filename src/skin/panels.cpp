/*
 * Builds popups, grounds, signs and speech bubbles by composing the kit's simpler makers. Panels,
 * cards and wells go through one surface helper and differ in sprite and tint, while ribbons, tags
 * and badges go through one sign helper that takes its proportions as shares of the height. A
 * popup stacks these: a shade, a panel, a content area, then an optional ribbon and close button.
 * The makers return references to nodes that the parent's tree holds.
 */
#include "skin/panels.h"

namespace pelmora::skin {
namespace {

constexpr Insets kContent = Insets::All(70);
constexpr Insets kContentBelowRibbon{70, 120, 70, 80};
constexpr Vec2 kRibbonSize{820, 180};
// The share of a ribbon's height that each of its tails takes up in width.
constexpr float kRibbonTail = 0.5f;
// Positive degrees turn anticlockwise, so the tag's right end stands higher.
constexpr float kTagSlant = 8;
constexpr Vec2 kTailSize{72, 56};

// A zero vector stands for "not given"; a size with just one side set counts as given.
Vec2 SizeOr(Vec2 size, Vec2 own) { return size == Vec2() ? own : size; }

// Keeps the ribbon distinct from its frame: red, pink and green frames get orange, the others red.
Tone RibbonFor(Tone frame) {
  return frame == Tone::Red || frame == Tone::Pink || frame == Tone::Green ? Tone::Orange : Tone::Red;
}

// A ribbon tone alone is enough, which gives a ribbon without words.
bool HasRibbon(const PopupOptions& options) { return options.ribbon || !options.text.empty() || !options.key.empty(); }

Label& AddTitle(Node& panel, Vec2 at, float width, const PopupOptions& options) {
  return Ribbon(panel, "ribbon",
                {.at = at,
                 .size = {width, kRibbonSize.y},
                 .anchor = anchor::kTop,
                 .tone = options.ribbon.value_or(RibbonFor(options.tone)),
                 .text = options.text,
                 .key = options.key})
      .label;
}

Image& Surface(Node& parent, std::string name, const SurfaceOptions& options, std::string sprite) {
  return Picture(parent, std::move(name), {options.at, options.size, options.anchor, std::move(sprite)});
}

// Where a sign's text lies, in shares of the sign's height.
struct Lettering {
  float fontSize;
  float sideMargin;
  float lift;
};

// Everything scales with the height. A ribbon of 820 x 180 gets a font of 75.6 and side margins of
// 90, so its label is 640 wide, 113.4 high and raised by 19.8.
Labelled Sign(Node& parent, std::string name, const SignOptions& options, std::string_view sprite, Vec2 ownSize,
              const Lettering& lettering) {
  const Vec2 size = SizeOr(options.size, ownSize);
  Node& node =
      Strip(parent, std::move(name), {options.at, size, options.anchor, Toned(sprite, options.tone)}).GetNode();
  // A sign holds one line: a text too long for it shrinks rather than breaks.
  constexpr float kOneLine = 1.5f;
  return {node, Title(node, "label",
                      {.at = {0, size.y * lettering.lift},
                       .size = {size.x - 2 * size.y * lettering.sideMargin, size.y * lettering.fontSize * kOneLine},
                       .tone = options.tone,
                       .text = options.text,
                       .key = options.key,
                       .fontSize = size.y * lettering.fontSize})};
}

}  // namespace

PopupParts Popup(Node& root, const PopupOptions& options) {
  Image& shade = Shade(root);
  Image& frame = Panel(root, "mainPanel", {.at = options.at, .size = options.size, .tone = options.tone});
  // Without this, a tap on the frame would fall through to the shade behind it.
  frame.SetTakesTaps(true);
  Node& panel = frame.GetNode();
  Node& content = panel.AddChild("content").Stretch(HasRibbon(options) ? kContentBelowRibbon : kContent);
  // `title` and `closeBtn` stay unset unless the options ask for them, so callers must check them
  // before use.
  PopupParts parts{.shade = shade, .mainPanel = panel, .content = content};
  // Leaves room for the close button in the corner: a popup 920 wide has a ribbon of 740 with the
  // button and 840 without.
  const float ribbonWidth = options.size.x - (options.hasClose ? 180.0f : 80.0f);
  if (HasRibbon(options)) parts.title = AddTitle(panel, {0, -16}, ribbonWidth, options);
  if (options.hasClose) parts.closeBtn = CloseButton(panel, "closeBtn", {-42, -44}, anchor::kTopRight);
  return parts;
}

// Both groups are made without a size, so they stretch over their parents. The ribbon keeps its
// standard width, since there is no frame to measure it against.
PopupParts OpenPopup(Node& root, const PopupOptions& options) {
  Image& shade = Shade(root);
  Node& panel = Group(root, "mainPanel");
  PopupParts parts{.shade = shade, .mainPanel = panel, .content = Group(panel, "content")};
  if (HasRibbon(options)) parts.title = AddTitle(panel, {0, -280}, kRibbonSize.x, options);
  if (options.hasClose) parts.closeBtn = CloseButton(panel, "closeBtn", {-100, -110}, anchor::kTopRight);
  return parts;
}

Image& Shade(Node& parent, std::string name) {
  Image& shade = Group(parent, std::move(name)).Add<Image>(Sprite(), kShade);
  shade.SetTakesTaps(true);
  return shade;
}

Image& Backdrop(Node& parent, std::string name, Tone tone) {
  const Shades shades = ShadesOf(tone);
  Image& backdrop = Group(parent, std::move(name)).Add<Image>();
  backdrop.SetTakesTaps(true);
  // Both ends are blends: the first halfway from light to main, the second 70% of the way from
  // main to dark.
  return backdrop.SetGradient(Lerp(shades.light, shades.main, 0.5f), Lerp(shades.main, shades.dark, 0.7f));
}

Image& Panel(Node& parent, std::string name, const SurfaceOptions& options) {
  return Surface(parent, std::move(name), options, Toned("ui/panel", options.tone.value_or(Tone::Blue)));
}

Image& Card(Node& parent, std::string name, const SurfaceOptions& options) {
  return Surface(parent, std::move(name), options, options.tone ? Toned("ui/plate", *options.tone) : "ui/card");
}

Image& Well(Node& parent, std::string name, const SurfaceOptions& options) {
  if (!options.tone) return Surface(parent, std::move(name), options, "ui/well");
  // The toned well tints one plain sprite with the tone's dark shade at 45% opacity, so the ground
  // beneath shows through and no sprite per tone is needed.
  Image& well = Surface(parent, std::move(name), options, "ui/rounded");
  well.SetTint(ShadesOf(*options.tone).dark.WithAlpha(0.45f));
  return well;
}

Labelled Ribbon(Node& parent, std::string name, const SignOptions& options) {
  return Sign(parent, std::move(name), options, "ui/ribbon", kRibbonSize, {0.42f, kRibbonTail, 0.11f});
}

Labelled Tag(Node& parent, std::string name, const SignOptions& options) {
  const Labelled tag = Sign(parent, std::move(name), options, "ui/tag", {220, 76}, {0.5f, 0.36f, 0.05f});
  // Turning the node rather than the picture slants the label with it.
  tag.node.SetRotation(kTagSlant);
  return tag;
}

Labelled Badge(Node& parent, std::string name, const SignOptions& options) {
  return Sign(parent, std::move(name), options, "ui/badge", {64, 64}, {0.58f, 0.12f, 0.04f});
}

// The tail is found by its name, so that name must match the one given on creation. Repeated calls
// move the same node, and `None` hides it rather than removing it.
void AimTail(Node& bubble, Tail tail, float offset) {
  Node* const old = bubble.Find("tail");
  if (tail == Tail::None) {
    if (old) old->SetActive(false);
    return;
  }
  Node& node = old ? old->SetActive(true)
                   : Picture(bubble, "tail", {{}, kTailSize, anchor::kCentre, "ui/bubble_tail"}).GetNode();
  // Sets anchor, position and rotation together, so nothing remains from the side where the tail
  // was before. The sprite points down when unrotated.
  const auto place = [&node](Vec2 anchor, Vec2 at, float degrees) {
    node.SetAnchor(anchor).SetPosition(at).SetRotation(degrees);
  };
  // Each overlaps the bubble's rim, which is thicker at the bottom.
  if (tail == Tail::Down) place(anchor::kBottom, {offset, -9}, 0);
  if (tail == Tail::Up) place(anchor::kTop, {offset, 19}, 180);
  if (tail == Tail::Left) place(anchor::kLeft, {-18, offset}, -90);
  if (tail == Tail::Right) place(anchor::kRight, {18, offset}, 90);
}

Labelled Bubble(Node& parent, std::string name, const BubbleOptions& options) {
  Node& node = Picture(parent, std::move(name), {options.at, options.size, options.anchor, "ui/bubble"}).GetNode();
  AimTail(node, options.tail, options.tailOffset);
  Label& label = Body(node, "label", {.text = options.text, .key = options.key});
  // The label follows the bubble's size through its insets, so the text's own default box does not
  // matter here.
  label.GetNode().Stretch({36, 20, 36, 28});
  return {node, label};
}

}  // namespace pelmora::skin
