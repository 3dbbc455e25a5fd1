#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/popups/base_box.h"
#include "shell/popups/base_scene.h"

namespace pelmora {

// The stack of open boxes, which draws newer ones above older ones. It outlives the scenes and is empty in each new
// one.
class BoxController : public Component {
 public:
  static constexpr int BASE_INDEX_LAYER = 20;
  // Room for a box to order its own parts.
  static constexpr int kOrdersPerBox = 40;

  static BoxController& Instance();

  void AddNewBackObj(BaseBox& box);
  void Remove(const BaseBox& box);
  void SettingOderLayerPopup();
  bool IsShowingPopup() const;
  bool IsEmptyStackBox() const { return Newest() == nullptr; }
  void OnStackEmpty() const { actionStackEmty(); }
  void DebugStack() const;

  // A registered id keeps its first action.
  void AddBoxSave(const std::string& id, Action reopen);
  void RemoveBoxSave(const std::string& id);
  // True when something was reopened.
  bool OpenBoxSave() const;

  // Bound to no key.
  void ProcessBackBtn();
  void OnPressEscapeStackEmpty();

  // `ObtainBox` for a large box: the first time in a scene it is made behind the waiting overlay.
  template <class T>
  void GetBoxAsync(std::string_view path, Callback<T&> onLoaded) {
    if (BoxInstance<T>()) return onLoaded(*BoxInstance<T>());
    BehindOverlay({onLoaded.GetOwner(), [path = std::string(path), onLoaded] { onLoaded(ObtainBox<T>(path)); }});
  }

  bool isLoadingShow = true;
  bool isLockEscape = false;
  Action actionStackEmty;
  Action actionOnClosedOneBox;

 private:
  // The controller of this run, made on first use.
  struct Run {
    Ref<BoxController> instance;
  };

  void OnCreate() override;
  void OnFrame() override;
  BaseBox* Newest() const;
  static void BehindOverlay(Action load);

  Ref<BaseScene> currentScene;
  // Oldest first.
  std::vector<Ref<BaseBox>> boxStack;
  std::vector<std::pair<std::string, Action>> lstActionSaveBox;
};

}  // namespace pelmora
