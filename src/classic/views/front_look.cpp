/*
 * Builds the front end's popups, buttons and backdrops by taking the skin's parts and adding the
 * kit's components to them. MakeFrontPopup, KitButton and KitRoundButton all go through
 * AsKitButton, so a change there reaches each button they make. Popups and locks are returned
 * inactive, and the caller activates them. PanelFitsShown then works on its own, comparing its
 * steps with the last applied height at the end of each frame.
 */
#include "classic/views/front_look.h"

#include "classic/widgets/notification_popup.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "skin/motions.h"

namespace pelmora::classic {

Node& LockGroup(Node& parent) {
  // The image has no sprite and an alpha of 0, so it is unseen, yet it still takes taps while its
  // node is active.
  auto& lock = skin::Group(parent, "lockGroup").Add<Image>(Sprite(), Color(0, 0, 0, 0));
  lock.SetTakesTaps(true);
  lock.GetNode().SetActive(false);
  return lock.GetNode();
}

FrontPopup MakeFrontPopup(Node& parent, std::string name, const FrontPopupOptions& options) {
  Node& root = skin::Group(parent, std::move(name));
  root.Add<CanvasGroup>();
  const skin::PopupParts parts = skin::Popup(root, {.size = options.size,
                                                    .tone = kFrontTone,
                                                    .text = options.title,
                                                    .ribbon = kFrontRibbon,
                                                    .hasClose = options.hasClose});
  parts.mainPanel.SetName("popup");
  KQUIView& panel = parts.mainPanel.Add<KQUIView>("PopIn", "PopOut");
  parts.mainPanel.Add<ToastsKeepClear>();
  Ref<KQUIButton> close;
  // Without a close button the returned closeBtn stays an empty Ref, so callers must test it
  // before use.
  if (parts.closeBtn) {
    parts.closeBtn->GetNode().SetName("btnClose");
    close = AsKitButton(*parts.closeBtn);
  }
  Node& lock = LockGroup(root);
  root.SetActive(false);
  return {root, panel, parts.content, parts.title, lock, close};
}

KQUIButton& AsKitButton(pelmora::Button& button) {
  // The hide preset is empty: buttons are given a motion for showing only.
  button.GetNode().Add<KQUIView>("ButtonIn", "");
  return button.GetNode().Add<KQUIButton>();
}

KQUIButton& KitButton(Node& parent, std::string name, const skin::ButtonOptions& options) {
  return AsKitButton(skin::Button(parent, std::move(name), options));
}

KQUIButton& KitRoundButton(Node& parent, std::string name, const skin::IconButtonOptions& options) {
  return AsKitButton(skin::RoundButton(parent, std::move(name), options));
}

KQUIView& AnimatedGroup(Node& parent, std::string name, const Place& place, std::string showPreset,
                        std::string hidePreset) {
  return skin::Group(parent, std::move(name), place).Add<KQUIView>(std::move(showPreset), std::move(hidePreset));
}

namespace {

// Drawn for the tallest and the widest window, with the lawn at the foot of every one.
constexpr Vec2 kSceneSize{1440, 2520};

}  // namespace

void FrontBackdrop(Node& parent) {
  skin::Picture(parent, "backdrop", {.size = kSceneSize, .sprite = "classic/play_scene"}).SetTakesTaps(true);
}

void FrontScene(Node& parent) {
  skin::Picture(parent, "backdrop", {.size = kSceneSize, .sprite = "classic/menu_scene"}).SetTakesTaps(true);
  struct Balloon {
    Vec2 at;
    float size;
    float tilt;
    float period;
  };
  // Tied to the towers of tiles at either side of the lawn, clear of the buttons.
  static constexpr Balloon kBalloons[] = {{{-440, -520}, 140, 8, 3.1f}, {{440, -500}, 120, -6, 2.7f}};
  // The two tilt opposite ways, and their periods of 3.1 and 2.7 keep them from bobbing in step.
  for (const Balloon& balloon : kBalloons) {
    Node& node =
        skin::Icon(parent, "balloon", {.at = balloon.at, .size = balloon.size, .sprite = "classic/balloon_red"})
            .GetNode();
    node.SetRotation(balloon.tilt);
    node.Add<skin::Bob>(Vec2(0, 12), balloon.period);
  }
}

void PanelFitsShown::OnLateFrame() {
  constexpr float kResizeTime = 0.2f;
  for (const Step& step : steps) {
    // Expects one active group at a time. Two active groups of different heights would each differ
    // from the height the other had just set, and the panel would swap between them frame after
    // frame.
    if (!step.group || !step.group->IsActive() || step.height == height) continue;
    // A height of 0 means that no step has been applied since the panel was last disabled, so a
    // step's own height must not be 0.
    const bool isFirst = height == 0;
    // Recorded before the resize has run, so the next frames see the step as applied and start no
    // second tween.
    height = step.height;
    const Vec2 size{GetNode().Size().x, height};
    // The first height is set at once, as is a change while the panel is out of sight. With steps
    // of 700 and 900, the panel opens at 700 and then grows to 900 over 0.2 seconds.
    if (isFirst || !GetNode().IsActiveInTree()) {
      GetNode().SetSize(size);
    } else {
      GetNode().Tween().Resize(size, kResizeTime);
    }
    return;
  }
}

}  // namespace pelmora::classic
