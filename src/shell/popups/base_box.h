#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/sorting.h"
#include "engine/scene/template.h"
#include "engine/system/run_records.h"

namespace pelmora {

class Canvas;
class CanvasGroup;

// What the popup framework needs of a box's view. `FrameOf` fills it for a popup.
struct BoxFrame {
  // Scales in and out.
  Ref<Node> mainPanel;
  // A popup has a canvas of its own; any other box is a panel inside another canvas.
  bool isPopup = true;
  // For a panel: whether it comes to the front of its parent, and the group beneath that it cuts off from input.
  Ref<Node> contentPanel;
  Ref<CanvasGroup> canvasGroupPanel;
};

// The base of every popup. Showing one activates its node, which stacks it and plays its entrance; closing takes it off
// the stack, plays its exit, deactivates it and runs its close actions.
class BaseBox : public Component {
 public:
  static constexpr float kScaleTime = 0.5f;

  explicit BaseBox(const BoxFrame& frame) : frame(frame) {}

  // Showing a box that is closing first completes the close. Nothing shows while its scene is being unloaded.
  virtual void Show();
  virtual void ReOpen() { Show(); }
  // Does nothing unless the box is open.
  virtual void Close();
  // Closes, and acts once the box has gone.
  void WaitCloseDoneToStartAction(Action action);
  // Only the exit: the box keeps its place on the stack.
  virtual void CloseTemp();
  // Closes at once.
  virtual void CloseToPoint(Vec2 point);
  void DestroyBox();

  // Shown and not closing.
  bool IsOpen() const { return IsRunning() && !isLeaving; }
  virtual bool IsActive() const { return true; }
  bool IsPopup() const { return frame.isPopup; }
  const std::string& GetIDPopup() const { return iDPopup; }
  // What scales in and out: everything but the shade.
  Node& MainPanel() const { return *frame.mainPanel; }

  // A saved box is opened again after a scene load.
  void InitBoxSave(bool isSaved, Action reopen);
  virtual void SaveBox();
  virtual void RemoveSaveBox();

  // Each runs once, in this order, when the box is deactivated for whatever reason.
  Action OnCloseBox;
  Action OnCloseBoxSystem;
  Action OnAppearDone;
  Callback<Layer> OnChangeLayer;
  // Closing posts `EventID::CLOSE_POPUP`, which resumes a level or advances the home queue, and shows no advert.
  bool isPostEventPopupClose = false;

 protected:
  // The one-time set-up, after `OnCreated` and before the first showing.
  virtual void Init() {}
  // Once, as the box is first made, for a box with more to bind than its frame.
  virtual void OnCreated() {}
  virtual void OnActivated();
  // At every showing, once the entrance has begun.
  virtual void OnStart() {}
  virtual void OnDeactivated();
  virtual void SetIDPopup();
  virtual void DoAppear();
  virtual void DoClose();
  virtual void DoCloseToPoint(Vec2 point);

  bool isNotStack = false;
  bool isAnim = true;
  bool isShowInterOnClose = true;
  Ref<Canvas> popupCanvas;
  Ref<CanvasGroup> canvasGruop;

 private:
  friend class BoxController;
  template <class T>
  friend T& ObtainBox(std::string_view path);

  void OnCreate() final;
  void OnEnable() final;
  void OnDisable() final;
  void FinishExit();
  void SetBeneathInteractable(bool isInteractable) const;

  BoxFrame frame;
  // The layer that the view gave it. The stack may lift it higher.
  Layer ownLayer = Layer::Popup;
  std::string iDPopup;
  bool isBoxSave = false;
  Action actionOpenSaveBox;
  Action OnCloseDone;
  bool isLeaving = false;
  TweenHandle exit;
};

// The record of a run that holds the box of a class.
template <class T>
struct BoxRun {
  Ref<T> instance;
};

// This scene's box of a class, or none while it has not been made.
template <class T>
Ref<T>& BoxInstance() {
  return RunRecords::Of<BoxRun<T>>().instance;
}

// The first step of every opener: this scene's box of a class, made and set up on first use. It is not shown.
template <class T>
T& ObtainBox(std::string_view path) {
  Ref<T>& instance = BoxInstance<T>();
  if (!instance) {
    instance = Template::At(path).Make<T>();
    BaseBox& box = *instance;
    box.EnsureCreated();
    box.Init();
  }
  return *instance;
}

}  // namespace pelmora
