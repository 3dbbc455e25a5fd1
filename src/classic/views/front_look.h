// The front end's look, made from the kit: its popups, buttons and screens.
#pragma once

#include <string>
#include <vector>

#include "classic/kit/kq_ui_button.h"
#include "classic/kit/kq_ui_view.h"
#include "skin/skin.h"

namespace pelmora::classic {

// The front end's own tones: plum popups with gold titles.
constexpr skin::Tone kFrontTone = skin::Tone::Purple;
constexpr skin::Tone kFrontRibbon = skin::Tone::Orange;

struct FrontPopupOptions {
  Vec2 size{920, 1000};
  std::string title;
  bool hasClose = true;
};

// The parts that every front-end popup has.
struct FrontPopup {
  // Fills the screen; inactive until the popup opens.
  Node& root;
  // Shows and hides with the popup's animations.
  KQUIView& panel;
  Node& content;
  Ref<Label> title;
  // Takes every tap while an animation, an advert or a purchase runs.
  Node& lockGroup;
  Ref<KQUIButton> closeBtn;
};
FrontPopup MakeFrontPopup(Node& parent, std::string name, const FrontPopupOptions& options);

// A button of the kit: it pops in with its view, gives when clicked and tells when that has run.
KQUIButton& KitButton(Node& parent, std::string name, const skin::ButtonOptions& options);
KQUIButton& KitRoundButton(Node& parent, std::string name, const skin::IconButtonOptions& options);
// Adds the kit to a button of the skin.
KQUIButton& AsKitButton(pelmora::Button& button);

// A lock that covers its parent; inactive until wanted.
Node& LockGroup(Node& parent);
// A group that shows with the given preset.
KQUIView& AnimatedGroup(Node& parent, std::string name, const Place& place, std::string showPreset,
                        std::string hidePreset = {});

// The front end's logo, its drawing cut close to what it shows: the menu draws it anew at each pixel of its bob, and
// so draws no empty margin.
constexpr Vec2 kLogoSize{588, 380};

// The evening lawn behind the front end's boards and its first screen.
void FrontBackdrop(Node& parent);
// The evening party behind the menu and its loading screen, with balloons that float on the air.
void FrontScene(Node& parent);

// A popup whose steps hold different things keeps its panel to the height of the step that shows: while one of the
// groups is active, the panel grows or shrinks to that group's height.
class PanelFitsShown : public Component {
 public:
  struct Step {
    Ref<Node> group;
    float height;
  };

  explicit PanelFitsShown(std::vector<Step> steps) : steps(std::move(steps)) {}

 private:
  void OnLateFrame() override;
  // A popup opened again takes its first step's height at once.
  void OnDisable() override { height = 0; }

  std::vector<Step> steps;
  float height = 0;
};

}  // namespace pelmora::classic
