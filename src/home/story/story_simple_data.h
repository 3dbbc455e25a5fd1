#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/data/record.h"
#include "engine/graphics/sprite.h"

namespace pelmora {

struct StoryTemplate;

// One entry of the story list: its map card, and the loading of its bundle.
class StorySimpleData : public Object {
 public:
  using Loaded = std::shared_ptr<const StoryTemplate>;

  // Callers who ask during a load share it.
  void LoadStoryBase(const Callback<Loaded>& onSuccess, const Action& onFail);
  // The load goes on, but tells nobody.
  void ForgetCallers() { callers.clear(); }
  bool IsLoaded() const { return storyBase != nullptr; }
  bool IsExistOnLocal() const;
  bool IsDefault() const { return storyId == 0; }

  Sprite CardImage(bool isFinished);

  std::string resourceId;
  int storyId = 0;
  // Shipped files.
  std::string beforeImage;
  std::string afterImage;
  // Keys of the text table.
  std::string beforeDescription;
  std::string afterDescription;

  PELMORA_RECORD(resourceId, storyId, beforeImage, afterImage, beforeDescription, afterDescription)

 private:
  struct Caller {
    Callback<Loaded> onSuccess;
    Action onFail;
  };

  void OnLoaded(const Loaded& story);
  void OnLoadFailed();

  Loaded storyBase;
  bool onLoading = false;
  std::vector<Caller> callers;
  Sprite beforeSprite;
  Sprite afterSprite;
};

}  // namespace pelmora
