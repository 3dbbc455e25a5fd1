#include "home/story/story_template.h"

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/zip.h"

namespace pelmora {

std::shared_ptr<const StoryTemplate> StoryTemplate::FromBundle(const Zip& bundle) {
  std::optional<StoryTemplate> story = FromJsonText<StoryTemplate>(bundle.Read("story.json").value_or(""));
  if (!story) return nullptr;
  if (const std::string fault = story->FindFault(); !fault.empty()) {
    Log::Error("a story cannot be played: {}", fault);
    return nullptr;
  }
  // The pictures are read from the archive whenever they are drawn, so that only the open archive is kept for them
  // rather than every picture's file. Its reader serves one entry at a time, and the painter's workers may ask at once.
  const auto oneAtATime = std::make_shared<std::mutex>();
  for (const std::string& name : bundle.Names()) {
    if (!name.ends_with(".png")) continue;
    const std::optional<Sprite> picture = Sprite::Reading([bundle, name, oneAtATime] {
      const std::scoped_lock reading(*oneAtATime);
      return bundle.Read(name);
    });
    if (!picture) return nullptr;
    story->pictures.emplace(name, *picture);
  }
  return std::make_shared<const StoryTemplate>(std::move(*story));
}

std::string StoryTemplate::FindFault() const {
  int nextId = 0;
  int sweeps = 0;
  for (int index = 0; const Wave& wave : lstWaveStory) {
    const int sweepsBefore = sweeps;
    for (const StoryElementData& element : wave.lstElementStory) {
      if (element.wave != index || element.ID != nextId++) return Format("{0} is out of order", element.name);
      if (element.hammerRequire < 0) return Format("{0} has a negative cost", element.name);
      if (element.isSweeping) ++sweeps;
    }
    if (wave.isSweeping != (sweeps > sweepsBefore)) return Format("wave {0} is wrong about the sweep", index);
    ++index;
  }
  return sweeps == 1 ? "" : "it needs exactly one sweep";
}

Sprite StoryTemplate::Picture(std::string_view name) const {
  const auto match = pictures.find(name);
  return match == pictures.end() ? Sprite() : match->second;
}

}  // namespace pelmora
