/*
 * Loads a story's bundle for any number of waiting callers, and decodes its two card pictures on
 * first use. A request queues its caller, the first one starts the load, and success or failure
 * empties the queue.
 */
#include "home/story/story_simple_data.h"

#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "foundation/static_resources/static_controller.h"
#include "home/story/story_template.h"

namespace pelmora {

void StorySimpleData::LoadStoryBase(const Callback<Loaded>& onSuccess, const Action& onFail) {
  callers.push_back({onSuccess, onFail});
  // The flag is set and its old value tested in one step, so a request during a load only joins
  // the queue.
  if (std::exchange(onLoading, true)) return;
  StaticController::LoadAssetBundle<StoryTemplate>(resourceId, {this, &StorySimpleData::OnLoaded},
                                                   {this, &StorySimpleData::OnLoadFailed},
                                                   {this, [this] { onLoading = false; }});
}

void StorySimpleData::OnLoaded(const Loaded& story) {
  storyBase = story;
  // The queue is emptied before the first call, so a callback that adds or forgets callers cannot
  // disturb this loop.
  for (const Caller& caller : std::exchange(callers, {})) caller.onSuccess(story);
}

void StorySimpleData::OnLoadFailed() {
  Log::Error("Load story base fail");
  // A damaged file would otherwise fail every later load as well.
  if (IsExistOnLocal()) StaticController::DeleteResource(resourceId);
  for (const Caller& caller : std::exchange(callers, {})) caller.onFail();
}

bool StorySimpleData::IsExistOnLocal() const { return StaticController::IsResourceExist(resourceId); }

Sprite StorySimpleData::CardImage(bool isFinished) {
  Sprite& sprite = isFinished ? afterSprite : beforeSprite;
  if (!sprite) {
    // A file that is missing or cannot be decoded yields an empty sprite.
    sprite = Sprite::Decode(Assets::ReadText(isFinished ? afterImage : beforeImage).value_or("")).value_or(Sprite());
  }
  return sprite;
}

}  // namespace pelmora
