#pragma once

#include "home/pages/page_base.h"
#include "home/story/popups/story_map.h"

namespace pelmora {

// The story map as a page of the home screen. No tab leads to it.
class MapStoryPage : public PageBase {
 public:
  explicit MapStoryPage(StoryMap& map) : PageBase(PageName::HomeDecor), map(map) {}

  void Init(PageController& pager) override {
    map->Init();
    PageBase::Init(pager);
  }
  void InitState() override { map->InitState(); }
  void ReInitStateElement() const { map->ReInitStateElement(); }
  void SetIsAnimCompleteStory(bool value) const { map->isAnimCompleteStory = value; }

 private:
  Ref<StoryMap> map;
};

}  // namespace pelmora
