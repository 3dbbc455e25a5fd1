/*
 * Builds the kit's buttons in two layers: a node that takes the taps, and a face on it that gives
 * and carries what is seen. `PlainButton` makes both, `AddGround` puts a sprite on the face, and
 * the makers then add an icon or a label and store them in the button's `ButtonLook`. That look is
 * where `FaceOf`, `LabelOf`, `IconOf` and `SetTone` find them later. The ground has to be there
 * before the tone is set, since painting does nothing without one.
 */
#include "skin/buttons.h"

#include "engine/system/run_records.h"
#include "skin/button_look.h"

namespace pelmora::skin {
namespace {

// As shares of a button's height. Its lip is at the bottom, so what it shows stands a little above the middle.
constexpr float kLift = 0.062f;
constexpr float kFontSize = 0.46f;
constexpr float kIconSize = 0.6f;
constexpr float kPadding = 0.22f;
constexpr float kGap = 0.08f;
// Taller buttons keep the corners and the type of this height.
constexpr float kTallestScale = 200;
constexpr float kArtHeight = 160;

// Centres a button's icon and label side by side, whatever their content is now.
class IconAndLabel : public Component {
 public:
  IconAndLabel(Image& icon, Label& label, float height) : icon(icon), label(label), height(height) {}

 private:
  // Treats icon, gap and text as one block and centres that. On a 480 x 150 button with a 90-unit
  // icon and text 200 wide, the gap is 12 and the block 302, so the icon goes to -106 and the
  // label to 51. If either part is missing, the gap goes too and the other stands in the middle.
  void OnLateFrame() override {
    const bool hasIcon = icon->GetNode().IsActive();
    const bool hasText = label->GetNode().IsActive() && !label->Text().empty();
    const float iconWidth = hasIcon ? icon->GetNode().Size().x : 0;
    const float lead = iconWidth + (hasIcon && hasText ? height * kGap : 0);
    // The label may fill what the padding and the icon leave over. The floor of 1 keeps its width
    // positive on a button too narrow for both.
    const float room = std::max(GetNode().Size().x - 2 * height * kPadding - lead, 1.0f);
    const float textWidth = hasText ? std::min(label->PreferredSize().x, room) : 0;
    icon->GetNode().SetX((iconWidth - lead - textWidth) / 2);
    label->GetNode().SetX(lead / 2).SetSize({room, label->GetNode().Size().y});
  }

  Ref<Image> icon;
  Ref<Label> label;
  float height;
};

// Hides the pill behind a label while there is nothing to read.
class PillBehind : public Component {
 public:
  PillBehind(Image& pill, Label& label) : pill(pill), label(label) {}

 private:
  // Looking again every frame lets callers just change the text. Only the image is switched, not
  // its node, because the label is a child of that node and has to stay active.
  void OnLateFrame() override { pill->SetEnabled(label->GetNode().IsActive() && !label->Text().empty()); }

  Ref<Image> pill;
  Ref<Label> label;
};

// Needs a button that was made through `PlainButton`. One from `TapArea` has no look, so the
// helpers that pass through here are not for it.
ButtonLook& LookOf(const pelmora::Button& button) { return *Ref(button.GetNode().Get<ButtonLook>()); }

ButtonLook& AddGround(const pelmora::Button& button, std::string sprite) {
  ButtonLook& look = LookOf(button);
  look.ground = look.face->Add<Image>();
  look.groundSprite = std::move(sprite);
  return look;
}

pelmora::Button& IconButton(Node& parent, std::string name, const IconButtonOptions& options, std::string ground,
                            float lift, float iconShare) {
  const float size = options.size;
  pelmora::Button& button = PlainButton(parent, std::move(name), {options.at, {size, size}, options.anchor});
  ButtonLook& look = AddGround(button, std::move(ground));
  // Corners shrink with the button up to 200 units: a size of 130 gives a scale of 0.65, and 200
  // or more gives 1.
  look.ground->SetSliceScale(std::min(size, kTallestScale) / kTallestScale);
  look.icon = Icon(*look.face, "icon", {.at = {0, size * lift}, .size = size * iconShare, .sprite = options.icon});
  look.SetTone(options.tone);
  return button;
}

}  // namespace

pelmora::Button& PlainButton(Node& parent, std::string name, const Place& place) {
  auto& button = Group(parent, std::move(name), place).Add<pelmora::Button>();
  ButtonLook::AddTo(button);
  return button;
}

pelmora::Button& TapArea(Node& parent, std::string name) {
  return Group(parent, std::move(name)).Add<pelmora::Button>();
}

pelmora::Button& Button(Node& parent, std::string name, const ButtonOptions& options) {
  pelmora::Button& button = PlainButton(parent, std::move(name), {options.at, options.size, options.anchor});
  ButtonLook& look = AddGround(button, "ui/button");
  // A button 300 high is laid out as if it were 200, with type of 92 and padding of 44 at each
  // side. Only the label's box still follows the full height.
  const float height = std::min(options.size.y, kTallestScale);
  const Vec2 middle{0, height * kLift};
  look.ground->SetSliceScale(height / kArtHeight);
  look.label = Heading(*look.face, "label",
                       {.at = middle,
                        .size = {options.size.x - 2 * height * kPadding, options.size.y * 0.75f},
                        .text = options.text,
                        .key = options.key,
                        .fontSize = height * kFontSize});
  // The icon is made only if one is named here, so a button built without it has nothing for
  // `IconOf` to give later.
  if (!options.icon.empty()) {
    look.icon = Icon(*look.face, "icon", {.at = middle, .size = height * kIconSize, .sprite = options.icon});
    look.face->Add<IconAndLabel>(*look.icon, *look.label, height);
  }
  look.SetTone(options.tone);
  return button;
}

pelmora::Button& PriceButton(Node& parent, std::string name, ButtonOptions options) {
  // A caller's own icon is kept here, whereas `VideoButton` replaces it.
  if (options.icon.empty()) options.icon = "icon/coin";
  return Button(parent, std::move(name), options);
}

pelmora::Button& VideoButton(Node& parent, std::string name, ButtonOptions options) {
  options.icon = "icon/video";
  // Green is the default of `ButtonOptions`, so it counts as no choice made, and a caller who sets
  // it gets orange too.
  if (options.tone == Tone::Green) options.tone = Tone::Orange;
  return Button(parent, std::move(name), options);
}

pelmora::Button& RoundButton(Node& parent, std::string name, const IconButtonOptions& options) {
  return IconButton(parent, std::move(name), options, "ui/round", 0.035f, 0.62f);
}

pelmora::Button& SquareButton(Node& parent, std::string name, const IconButtonOptions& options) {
  return IconButton(parent, std::move(name), options, "ui/button", 0.055f, 0.68f);
}

pelmora::Button& CloseButton(Node& parent, std::string name, Vec2 at, Vec2 anchor) {
  return RoundButton(parent, std::move(name),
                     {.at = at, .size = 120, .anchor = anchor, .tone = Tone::Red, .icon = "icon/close"});
}

pelmora::Button& SideIcon(Node& parent, std::string name, const SideIconOptions& options) {
  pelmora::Button& button =
      IconButton(parent, std::move(name), {options.at, options.size, options.anchor, options.tone, options.icon},
                 "ui/medal", 0.04f, 0.68f);
  ButtonLook& look = LookOf(button);
  // Wider than the medal, so that a count-down of days, hours and minutes reads on a phone, also in the languages
  // that write each unit as a full-width word.
  const Vec2 size = Vec2(1.84f, 0.38f) * options.size;
  // Lies on the face, so that it gives with the medal. At the default size of 160 the pill is
  // about 294 x 61 and its type about 44.
  Image& pill = Strip(*look.face, "pill", {.size = size, .anchor = anchor::kBottom, .sprite = "ui/track"});
  look.label = Number(pill.GetNode(), "label",
                      {.size = Vec2(0.95f, 0.86f) * size,
                       .text = options.text,
                       .key = options.key,
                       .on = On::Dark,
                       .fontSize = size.y * 0.72f});
  // The label lies on the dark pill. Without this, the next change of tone or state would colour
  // it to suit the medal.
  look.tonesLabel = false;
  look.face->Add<PillBehind>(pill, *look.label);
  return button;
}

Node& FaceOf(const pelmora::Button& button) { return *LookOf(button).face; }
Label& LabelOf(const pelmora::Button& button) { return *LookOf(button).label; }
Image& IconOf(const pelmora::Button& button) { return *LookOf(button).icon; }
void SetTone(const pelmora::Button& button, Tone tone) { LookOf(button).SetTone(tone); }

namespace {

// Each run listens anew, so the signal goes with the run.
struct ClickedRun {
  Signal<> clicked;
};

}  // namespace

Signal<>& Clicked() { return RunRecords::Of<ClickedRun>().clicked; }

}  // namespace pelmora::skin
