#include "home/story/story_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/zip.h"
#include "home/story/story_controller.h"
#include "support/temp_folder.h"

namespace pelmora {
namespace {

// The shipped first story's bundle, as the store keeps it in a file of its own.
std::string FirstBundle() {
  const Zip shipped = Zip::FromFile(Assets::PathOf(StoryController::kDefaultArchive)).value();
  const std::vector<std::string> names = shipped.Names();
  const auto bundle = std::ranges::find_if(names, [](const std::string& name) { return name.starts_with("Static/"); });
  return shipped.Read(*bundle).value();
}

std::vector<std::vector<Pixel>> PixelsOf(const StoryTemplate& story) {
  std::vector<std::vector<Pixel>> pixels;
  for (const auto& [name, picture] : story.pictures) {
    const std::optional<Bitmap> bitmap = picture.Load();
    pixels.emplace_back(bitmap ? std::vector<Pixel>(bitmap->Pixels().begin(), bitmap->Pixels().end())
                               : std::vector<Pixel>());
  }
  return pixels;
}

// The pictures are read from the archive whenever they are drawn: they stay whole when the file is deleted or replaced
// by another, as a fresh download or a mended store would, and when the painter's workers read them at once.
TEST(StoryTemplateTest, ItsPicturesAreDrawnWholeFromItsArchiveWhateverBecomesOfTheFile) {
  const TempFolder folder;
  const std::filesystem::path file = folder / "bundle";
  ASSERT_TRUE(Files::Write(file, FirstBundle()));
  const std::shared_ptr<const StoryTemplate> story = StoryTemplate::FromBundle(Zip::FromFile(file).value());
  ASSERT_TRUE(story);
  ASSERT_FALSE(story->pictures.empty());
  const std::vector<std::vector<Pixel>> first = PixelsOf(*story);
  EXPECT_TRUE(std::ranges::none_of(first, &std::vector<Pixel>::empty));
  for (const auto& [name, picture] : story->pictures) EXPECT_EQ(picture.Size().x, picture.Load()->Width()) << name;

  ASSERT_TRUE(Files::Write(file, "PK rubbish"));
  EXPECT_EQ(PixelsOf(*story), first);
  ASSERT_TRUE(Files::Delete(file));
  std::vector<std::future<std::vector<std::vector<Pixel>>>> workers;
  constexpr int kWorkers = 4;
  for (int i = 0; i < kWorkers; ++i)
    workers.push_back(std::async(std::launch::async, [&story] { return PixelsOf(*story); }));
  for (auto& worker : workers) EXPECT_EQ(worker.get(), first);
}

}  // namespace
}  // namespace pelmora
