/*
 * Prepares the popup for a finished story, fills in its picture and plays a fanfare. Setup hands
 * back the box without showing it, so the caller goes on to call Show.
 */
#include "home/story/popups/complete_story_box.h"

#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "foundation/audio/music_manager.h"
#include "foundation/util/keys/path_popups.h"
#include "home/story/story_base.h"
#include "home/story/story_controller.h"

namespace pelmora {
namespace {

constexpr float kFanfareVolume = 0.5f;

}  // namespace

CompleteStoryBox& CompleteStoryBox::Setup(bool isPostEventPopupClose) {
  auto& box = ObtainBox<CompleteStoryBox>(PathPopups::COMPLETE_STORY_BOX);
  box.isPostEventPopupClose = isPostEventPopupClose;
  return box;
}

void CompleteStoryBox::Init() { ui.continueBtn->clicked.Listen({this, &CompleteStoryBox::Close}); }

void CompleteStoryBox::Show() {
  BaseBox::Show();
  // The current story is read here and not in Setup, so the picture belongs to the story that is
  // current when the box appears.
  const StoryTemplate& story = StoryController::CurrentStory()->Content();
  ui.iconStoryImg->SetSprite(story.Picture(story.iconComplete));
  MusicManager::PlayOneShot("story_complete", completeStorySource, kFanfareVolume);
}

}  // namespace pelmora
