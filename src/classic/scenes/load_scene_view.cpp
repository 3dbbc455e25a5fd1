/*
 * Builds the first two scenes of the front end and the services that live on after them. The
 * loading scene sets up the services before its own nodes, then adds LoadSceneManager, which looks
 * for the music player on its first frame. The services hang from one root that is kept across
 * scenes, and their popup stamps its toasts from the template registered here.
 */
#include "classic/scenes/load_scene_manager.h"
#include "classic/scenes/scene_names.h"
#include "classic/services/admob_manager.h"
#include "classic/services/menu_analytics.h"
#include "classic/services/sound_manager.h"
#include "classic/store/purchaser_manager.h"
#include "classic/views/front_look.h"
#include "classic/widgets/notification_popup.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/scene/scenes.h"
#include "foundation/localisation/localize.h"

namespace pelmora::classic {
namespace {

void BuildToast(Node& root) {
  root.SetPlace({.at = {0, 300}, .size = {820, 130}});
  Image& bg =
      skin::Strip(root, "bg", {.size = {820, 130}, .sprite = "ui/pill", .tint = skin::ShadesOf(kFrontTone).dark});
  // The text box is 30 narrower than the pill at each end and 20 shorter above and below.
  Label& text = skin::Heading(root, "txtContent", {.size = {760, 90}, .on = skin::On::Dark});
  root.Add<ItemNotification>(ItemNotification::Links{bg, text});
}

const RegisteredTemplate kToast("classic/ItemNotification", BuildToast);

// What the front end keeps for the whole run: its sound, music, analytics, store, adverts and toasts.
void BuildServices() {
  // The services' root survives a change of scene, so coming back to the loading scene finds the
  // sound manager and stops here. Without this test a second set would be built beside the first.
  if (SoundManager::Instance()) return;
  Node& root = Node::MakeRoot("FrontEndServices");
  root.KeepAcrossScenes();
  Canvas::AddTo(root, {Layer::Popup, 900});
  root.Add<SoundManager>();
  root.Add<MusicManagers>(std::vector<std::string>{"classic/music"});
  root.Add<MenuAnalytics>();
  root.Add<PurchaserManager>();
  root.Add<AdmobManager>();
  root.Add<NotificationPopup>(Template::At("classic/ItemNotification"));
}

void BuildPreLoad() {
  Node& root = Node::MakeRoot("PreLoadScenManager");
  Canvas::AddTo(root, {Layer::UI});
  FrontBackdrop(root);
  root.Add<PreLoadScenManager>();
}

void BuildLoad() {
  // Has to precede the loader, which starts the music only if MusicManagers::Instance() already
  // gives a player.
  BuildServices();
  Node& root = Node::MakeRoot("LoadSceneManager");
  Canvas::AddTo(root, {Layer::UI});
  FrontScene(root);
  skin::Picture(root, "logo", {.at = {0, 200}, .size = kLogoSize, .sprite = "classic/logo"});
  skin::Heading(root, "loading", {.at = {0, -300}, .text = Localize("s_front_loading"), .on = skin::On::Dark});
  root.Add<LoadSceneManager>();
}

const RegisteredScene kPreLoad(FrontScenes::kPreLoad, BuildPreLoad);
const RegisteredScene kLoad(FrontScenes::kLoad, BuildLoad);

}  // namespace
}  // namespace pelmora::classic
