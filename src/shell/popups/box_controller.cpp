/*
 * Keeps the open boxes in one list, oldest first, and derives from it the drawing order, the
 * target of a back press and the notice of an empty stack. Boxes add themselves on activation and
 * remove themselves on closing, and both changes renumber the list. A second list pairs ids with
 * actions that reopen saved boxes, run after a scene load or on a back press with no box open. The
 * controller outlives scenes and its boxes may not, so references in the stack can turn null.
 */
#include "shell/popups/box_controller.h"

#include <ranges>

#include "engine/core/log.h"
#include "engine/graphics/canvas.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/run_records.h"
#include "engine/system/settings.h"
#include "shell/popups/waiting_box.h"

namespace pelmora {

BoxController& BoxController::Instance() {
  Ref<BoxController>& instance = RunRecords::Of<Run>().instance;
  if (!instance) {
    Node& node = Node::MakeRoot("BoxController");
    node.KeepAcrossScenes();
    instance = node.Add<BoxController>();
  }
  return *instance;
}

// The boxes of the old scene have died by now; those that the new scene opened as it woke stay.
void BoxController::OnCreate() {
  // Sorting first drops the dead entries and renumbers the survivors, before the saved boxes are
  // stacked above them.
  Scenes::loaded.Listen({this, [this] {
                           SettingOderLayerPopup();
                           OpenBoxSave();
                         }});
}

void BoxController::OnFrame() {
  if (Settings::IsDeveloper() && Input::WasKeyPressed("space")) DebugStack();
}

void BoxController::AddNewBackObj(BaseBox& box) {
  // Erasing first moves a box that is already stacked to the newest place instead of listing it
  // twice: A, B, C with A added again becomes B, C, A.
  std::erase(boxStack, Ref(box));
  boxStack.emplace_back(box);
  SettingOderLayerPopup();
}

void BoxController::Remove(const BaseBox& box) {
  // A box that is not on the stack ends here, so closing it cannot announce an empty stack again.
  if (std::erase_if(boxStack, [&](const Ref<BaseBox>& stacked) { return stacked.Get() == &box; }) == 0) return;
  if (IsEmptyStackBox()) OnStackEmpty();
  SettingOderLayerPopup();
}

void BoxController::SettingOderLayerPopup() {
  std::erase(boxStack, nullptr);
  // Three popups on the Popup layer get orders 20, 60 and 100. The layer only rises along the
  // list, so a box opened above one on a higher layer is lifted to that layer and stays in front.
  Sorting sorting{Layer::Popup, BASE_INDEX_LAYER};
  // The loop runs over a copy because OnChangeLayer calls out to other code, which may open or
  // close boxes and so change the stack.
  for (const Ref<BaseBox>& box : std::vector(boxStack)) {
    if (box->IsPopup() && box->popupCanvas) {
      sorting.layer = std::max(sorting.layer, box->ownLayer);
      box->popupCanvas->SetSorting(sorting);
      box->OnChangeLayer(sorting.layer);
      sorting.order += kOrdersPerBox;
    } else if (box->frame.contentPanel) {
      // Panels are brought forward from oldest to newest, so the newest ends in front of its
      // siblings.
      box->GetNode().BringToFront();
    }
  }
}

BaseBox* BoxController::Newest() const {
  // Dead entries stay until the next sorting, so they are skipped here; a stack that holds nothing
  // else counts as empty.
  for (const Ref<BaseBox>& box : boxStack | std::views::reverse) {
    if (box) return box.Get();
  }
  return nullptr;
}

bool BoxController::IsShowingPopup() const {
  return std::ranges::any_of(boxStack, [](const Ref<BaseBox>& box) { return box && box->IsPopup(); });
}

void BoxController::DebugStack() const {
  for (const Ref<BaseBox>& box : boxStack | std::views::reverse) {
    // The popup stack's trace lines read as they always have, odd as some look, since searches of old logs look for
    // them.
    if (box) Log::Info(" =============== {} ===============", box->GetNode().Name());
  }
}

void BoxController::AddBoxSave(const std::string& id, Action reopen) {
  if (std::ranges::any_of(lstActionSaveBox, [&](const auto& saved) { return saved.first == id; })) return;
  lstActionSaveBox.emplace_back(id, std::move(reopen));
}

void BoxController::RemoveBoxSave(const std::string& id) {
  std::erase_if(lstActionSaveBox, [&](const auto& saved) { return saved.first == id; });
}

bool BoxController::OpenBoxSave() const {
  bool anyRan = false;
  // A copy again, since a reopened box may save or remove itself while the loop runs.
  for (const auto& [id, reopen] : std::vector(lstActionSaveBox)) {
    if (reopen) anyRan = true;
    reopen();
  }
  return anyRan;
}

void BoxController::ProcessBackBtn() {
  // isLoadingShow starts out true, so back presses are ignored until it is cleared.
  if (isLoadingShow || isLockEscape) return;
  if (BaseBox* newest = Newest()) return newest->Close();
  if (!OpenBoxSave()) OnPressEscapeStackEmpty();
}

void BoxController::OnPressEscapeStackEmpty() {
  if (!currentScene) currentScene = World::FindFirst<BaseScene>();
  if (currentScene) currentScene->OnEscapeWhenStackBoxEmpty();
}

void BoxController::BehindOverlay(Action load) {
  WaitingBox& overlay = WaitingBox::Setup();
  overlay.ShowWaiting(true, "", false, false);
  // The load waits for the next frame so that the overlay can be drawn before a long build holds
  // up the game.
  Routines::After(NextFrame(), {overlay, [&overlay, load = std::move(load)] {
                                  overlay.HideWaiting(false);
                                  load();
                                }});
}

}  // namespace pelmora
