/*
 * Builds the node tree of a story: its scenery, and for each element a node with its pictures or
 * rig, an effect, a build button unless it builds itself, and a component whose class depends on
 * its kind. MakeStoryScene walks the template once, while AddElement gathers the new nodes in
 * StoryElement::Parts and then adds the component that receives them. Scenery and element nodes
 * are also noted by their order and sorted at the end. The StoryBase on the root takes over the
 * finished elements.
 */
#include "home/story/story_scene_view.h"

#include <map>

#include "engine/graphics/rig.h"
#include "home/story/elements/build_story_button.h"
#include "home/story/elements/element_kinds.h"
#include "home/story/story_base.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

constexpr float kLargestBuildEffect = 620;

// It grows and shrinks about the point on which it stands.
Image& AddPiece(Node& parent, std::string name, const StoryPiece& piece, const StoryTemplate& story) {
  // The node sits at the piece's standing point, so that point must become a fraction of the size,
  // counted from the lower left corner. A piece of 200 by 100 at {0, 0} that stands on {0, -50}
  // gives {100, 0}, hence a pivot of {0.5, 0}, and its middle still falls on {0, 0}. The lower
  // bound of 1 prevents a division by zero.
  const Vec2 fromCorner = piece.pivot - piece.at + piece.size / 2;
  const Vec2 pivot{fromCorner.x / std::max(piece.size.x, 1.0f), fromCorner.y / std::max(piece.size.y, 1.0f)};
  Node& node = parent.AddChild(std::move(name), {.at = piece.pivot, .size = piece.size, .pivot = pivot});
  auto& image = node.Add<Image>(story.Picture(piece.picture));
  // A picture that the bundle lacks comes back empty, and its image is switched off rather than
  // drawn without a sprite.
  image.SetEnabled(!image.GetSprite().IsEmpty());
  return image;
}

BuildStoryButton& AddBuildButton(Node& parent, const StoryElementData& data) {
  Node& root = parent.AddChild("build_" + data.name, {.at = data.button});
  Node& icon = root.AddChild("iconBuildObj");
  Button& button = skin::PlainButton(icon, "buildBtn", {.size = {200, 240}});
  Node& face = skin::Group(skin::FaceOf(button), "bubble", {.size = {200, 240}});
  skin::Glow(face, "glow", {.at = {0, 20}, .size = 340});
  skin::Icon(face, "rim", {.at = {0, 20}, .size = 200, .sprite = "ui/circle", .tint = skin::kGold});
  skin::Icon(face, "ground", {.at = {0, 20}, .size = 178, .sprite = "ui/circle", .tint = skin::kCream});
  Image& picture = skin::Icon(face, "iconBuildImg", {.at = {0, 26}});
  picture.GetNode().SetScale(0.86f);
  Node& price = skin::Strip(face, "price", {.at = {0, -80}, .size = {170, 76}, .sprite = "ui/button_green"}).GetNode();
  skin::Icon(price, "hammer", {.at = {-38, 8}, .size = 74, .sprite = "icon/hammer"});
  return root.Add<BuildStoryButton>(BuildStoryButton::Links{
      .buildBtn = button,
      .numHammerRequireTxt =
          skin::Number(price, "numHammerRequireTxt", {.at = {32, 4}, .size = {80, 70}, .tone = skin::Tone::Green}),
      .buildBtnAnimator = face.Add<skin::Bob>(),
      .iconBuildObj = icon,
      .iconBuildImg = picture,
  });
}

Node& AddBuildEffect(Node& parent, const StoryElementData& data) {
  // The diagonal of the finished picture sets the size: 300 by 400 gives 500, while 600 by 800
  // would give 1000 and is held at 620.
  const float size = std::min(data.last.size.Length(), kLargestBuildEffect);
  Node& effect = parent.AddChild("fxBuildObj").SetActive(false);
  if (data.isSweeping) {
    skin::Emitter(effect, "confetti", {.size = 1400, .effect = skin::Effect::Confetti});
  } else {
    skin::Emitter(effect, "dust", {.at = data.first.at, .size = size, .effect = skin::Effect::Puff});
    skin::Emitter(effect, "stars", {.at = data.last.at, .size = size, .effect = skin::Effect::Burst});
  }
  return effect;
}

Node& AddBroom(Node& parent, const StoryElementData& data, const StoryTemplate& story) {
  // With no sweep points the broom starts at the element's own origin. The piece is added inside
  // this node, so its pivot is an offset from the sweep point.
  Node& broom = parent.AddChild("bodySweep", {.at = data.posSweep.empty() ? Vec2() : data.posSweep.front()});
  skin::Emitter(broom, "sparkle", {.size = 460});
  // The bobbing is on the inner piece, which leaves the outer node's position free for the sweep's
  // path.
  AddPiece(broom, "broom", data.last, story).GetNode().Add<skin::Bob>(Vec2(46, 8), 0.35f);
  return broom;
}

StoryElement& AddElement(Node& root, const StoryElementData& data, const StoryTemplate& story) {
  StoryElement::Parts parts;
  // A rig takes precedence over the two pictures. A sweep without a rig gets neither, since its
  // only picture is the broom added below.
  if (!data.rig.IsNull()) {
    const auto rig = RigData::Read(data.rig, [&story](std::string_view name) { return story.Picture(name); });
    parts.bodySkeleton = root.AddChild("bodySkeleton", {.at = data.first.pivot}).Add<Rig>(rig);
  } else if (!data.isSweeping) {
    parts.bodyFirstImg = AddPiece(root, "bodyFirstImg", data.first, story);
    parts.bodyLastImg = AddPiece(root, "bodyLastImg", data.last, story);
  }
  parts.fxBuildObj = AddBuildEffect(root, data);
  // An element that builds itself has no button, so users of the parts must allow for an empty
  // buildBtn.
  if (!data.isAutoBuildOnFinsih) parts.buildBtn = AddBuildButton(root, data);

  if (data.kind == "Character") return root.Add<CharacterElement>(data, parts);
  if (data.kind == "Heater") return root.Add<HeaterElement>(data, parts);
  if (data.kind == "MatchBox") return root.Add<MatchBoxElement>(data, parts);
  if (data.kind == "TwoPos") return root.Add<StoryElementTwoPos>(data, parts);
  if (data.kind == "Wall") return root.Add<WallElement>(data, parts);
  // The class follows kind, whereas the pictures and the effect above follow isSweeping, so a
  // sweep's data has to set both.
  if (data.kind == "Sweeping") return root.Add<SweepingElement>(data, parts, AddBroom(root, data, story));
  if (data.kind == "MultiBody") {
    Node& bodyFirst = AddPiece(root, "bodyFirst", data.bodyFirst, story).GetNode();
    Node& bodyLast = AddPiece(root, "bodyLast", data.bodyLast, story).GetNode();
    return root.Add<StoryElementMutilBody>(data, parts, bodyFirst, bodyLast);
  }
  // A kind not named above gets the plain element.
  return root.Add<StoryElement>(data, parts);
}

}  // namespace

StoryBase& MakeStoryScene(Node& parent, const std::shared_ptr<const StoryTemplate>& story, bool isStandIn) {
  Node& root = parent.AddChild("StoryBase");
  // Equal orders keep the sequence in which they were entered, so scenery stays behind elements of
  // the same order.
  std::multimap<int, Node*> backToFront;
  for (const StoryPiece& piece : story->scenery) {
    backToFront.emplace(piece.order, &AddPiece(root, "scenery", piece, *story).GetNode());
  }
  std::vector<Ref<StoryElement>> elements;
  for (const StoryTemplate::Wave& wave : story->lstWaveStory) {
    for (const StoryElementData& data : wave.lstElementStory) {
      Node& node = root.AddChild(data.name);
      // The whole element is sorted by the order of its last picture; the order of its first one
      // is not used.
      backToFront.emplace(data.last.order, &node);
      elements.emplace_back(AddElement(node, data, *story));
    }
  }
  // Going from the lowest order to the highest, each node passes those before it: 5, 1 and 3 end
  // up as 1, 3, 5, with 5 in front.
  for (const auto& [order, node] : backToFront) node->BringToFront();
  // The elements are in wave order, so for a story that passes FindFault an element's index equals
  // its ID.
  return root.Add<StoryBase>(story, std::move(elements), isStandIn);
}

}  // namespace pelmora
