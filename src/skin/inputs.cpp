/*
 * Builds an on/off switch and a text field out of sprites, labels and the engine's input
 * components. The switch's Toggle holds the state, and a second component on the same node polls
 * it each frame to move the knob and fade the light, so nothing has to notify the look of a
 * change. The field hands one TextInput two labels of equal box and font size, one for the typed
 * text and one for the hint.
 */
#include "skin/inputs.h"

#include "engine/time/frame_time.h"
#include "skin/button_look.h"

namespace pelmora::skin {
namespace {

constexpr float kSlideTime = 0.12f;

// Slides a switch's knob to where its toggle stands.
class SwitchLook : public Component {
 public:
  SwitchLook(Toggle& toggle, Image& light, Node& knob) : toggle(toggle), light(light), knob(knob) {}

 private:
  // A switch that has just appeared is already in place.
  void OnEnable() override { isFresh = true; }

  void OnLateFrame() override {
    // The first frame after enabling takes a whole step, which reaches either end at once. Later a
    // 0.03 s frame moves the slide by 0.25.
    const float step = std::exchange(isFresh, false) ? 1 : FrameTime::Delta(TimeKind::Real) / kSlideTime;
    slide = Clamp01(slide + (toggle->IsOn() ? step : -step));
    const Vec2 size = GetNode().Size();
    // The knob's centre travels the width less the height: at 190 x 92 that is 98, from -49 when
    // off to 49 when on.
    knob->SetX((size.x - size.y) * (Eased(Ease::InOutQuad, slide) - 0.5f));
    light->SetAlpha(slide);
  }

  Ref<Toggle> toggle;
  Ref<Image> light;
  Ref<Node> knob;
  float slide = 0;
  bool isFresh = true;
};

}  // namespace

Toggle& Switch(Node& parent, std::string name, const SwitchOptions& options) {
  const float height = options.size.y;
  Node& node = parent.AddChild(std::move(name), {options.at, options.size, options.anchor});
  auto& toggle = node.Add<Toggle>(options.isOn);
  Node& face = *ButtonLook::AddTo(toggle).face;
  Strip(face, "track", {.sprite = Toned("ui/fill", Tone::Grey)});
  Image& light = Strip(face, "light", {.sprite = Toned("ui/fill", Tone::Green)});
  node.Add<SwitchLook>(toggle, light, Icon(face, "knob", {.size = height * 1.16f, .sprite = "ui/knob"}).GetNode());
  return toggle;
}

TextInput& TextField(Node& parent, std::string name, const TextFieldOptions& options) {
  Node& node = Picture(parent, std::move(name), {options.at, options.size, options.anchor, "ui/field"}).GetNode();
  const Vec2 box = options.size - Vec2(70, 20);
  const float fontSize = options.size.y * 0.44f;
  Label& hint = Heading(node, "hint",
                        {.size = box, .text = options.text, .key = options.key, .fontSize = fontSize, .color = kTan});
  return node.Add<TextInput>(Heading(node, "label", {.size = box, .fontSize = fontSize}), &hint.GetNode());
}

}  // namespace pelmora::skin
