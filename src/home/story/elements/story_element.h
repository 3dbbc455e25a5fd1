#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "home/story/data_user_story.h"
#include "home/story/story_template.h"

namespace pelmora {

class BuildStoryButton;
class Image;
class Rig;
class StoryBase;

// One thing in a story's scene that the player builds with hammers.
class StoryElement : public Component {
 public:
  static constexpr std::string_view ANIM_FIRST = "first";
  static constexpr std::string_view ANIM_LAST = "last";
  static constexpr std::string_view ANIM_CHANGE = "change";

  enum class TypeAnim { ImageSwap, Skeletal };

  // An element may lack any of these.
  struct Parts {
    Ref<Image> bodyFirstImg;
    Ref<Image> bodyLastImg;
    Ref<Rig> bodySkeleton;
    Ref<BuildStoryButton> buildBtn;
    Ref<Node> fxBuildObj;
  };

  StoryElement(StoryElementData data, const Parts& parts) : data(std::move(data)), parts(parts) {}

  virtual void Init(StoryBase& story, const DataUserStory::ProgessDataSyncModel& record);

  const StoryElementData& Data() const { return data; }
  Ref<BuildStoryButton> BuildBtn() const { return parts.buildBtn; }
  // By the saved progress, which runs ahead of the animation.
  bool IsBuilt() const;
  // Its button has appeared since the story was loaded.
  bool IsShowDone() const { return isShowDone; }

  void AppearIconBuild(bool isAppear, bool isControlApear) const;
  void OnClickBuild();
  void AutoBuildData() const;
  void AutoBuildAnim(const Action& onDone) { PlayAnimBuild(onDone); }

 protected:
  virtual void InitState();
  virtual void PlayAnimBuild(const Action& onBuildDone);
  // Only a heater has more to show once it is built.
  virtual void PlayAnimExtral() {}
  virtual void OnBuildDoneHandle(const Action& onBuildDone) { onBuildDone(); }
  virtual void PlaySweeping(const Action& onSweepingDone);
  // A clip that cannot be played is done at once.
  virtual void PlayAnimSkeleton(std::string_view nameAnim, bool isLoop, const Action& actionDone = {});
  void OnDestroy() override;

  TypeAnim GetTypeAnim() const { return data.rig.IsNull() ? TypeAnim::ImageSwap : TypeAnim::Skeletal; }
  // Runs `OnBuildDoneHandle`.
  Action HandleBuildDone(const Action& onBuildDone);

  StoryElementData data;
  Parts parts;
  // The record as it was loaded.
  DataUserStory::ProgessDataSyncModel dataSave;

 private:
  void HandOverButton();
  void OnDependencyElementBuildDone(int id);
  void OnHammersArrived();
  void SwapImages(const Action& done);
  void OnBuildDone();
  void OnSweepingDone();
  void ShowBuildEffect() const;
  void ShowFXBuildDone();
  void OnProgressReached() const;

  Ref<StoryBase> storyParent;
  bool isShowDone = false;
};

}  // namespace pelmora
