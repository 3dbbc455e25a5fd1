#include "engine/graphics/render/occlusion.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

class BlankTexture final : public Texture {
 public:
  void Upload(int, int, const Bitmap&) override {}
};

// An upright quad over `pixels`, showing the whole texture, as the painter makes it.
void AddQuad(Mesh& mesh, const Texture& texture, const Rect& pixels) {
  const Pixel white{255, 255, 255, 255};
  const std::array corners{Vertex{pixels.min, white, {0, 0}}, Vertex{{pixels.max.x, pixels.min.y}, white, {1, 0}},
                           Vertex{pixels.max, white, {1, 1}}, Vertex{{pixels.min.x, pixels.max.y}, white, {0, 1}}};
  for (const size_t corner : {0, 1, 2, 0, 2, 3}) mesh.vertices.push_back(corners[corner]);
  mesh.batches.push_back({&texture, 6});
}

float AreaOf(const Rect& rect) { return rect.Size().x * rect.Size().y; }

// A backdrop, opaque throughout, under a card that is opaque but for a rim of 10 pixels: an area that the card covers
// for the most part starts at the card there, and at the backdrop only in the strips beside it.
TEST(OcclusionTest, AnAreaThatAnOpaquePartCoversForTheMostPartStartsThereAndTheRestBeneath) {
  BlankTexture opaque;
  opaque.MarkOpaque({{0, 0}, {1, 1}});
  BlankTexture rimmed;
  rimmed.MarkOpaque({{0.05f, 0.05f}, {0.95f, 0.95f}});
  Mesh mesh;
  AddQuad(mesh, opaque, {{0, 0}, {540, 960}});
  AddQuad(mesh, rimmed, {{100, 100}, {300, 300}});
  constexpr size_t kBackdrop = 0;
  constexpr size_t kCard = 2;

  const struct {
    const char* name;
    Rect area;
    std::vector<ShownArea> pieces;
  } cases[] = {
      {"within the card", {{150, 150}, {200, 200}}, {{{{150, 150}, {200, 200}}, kCard}}},
      {"beyond it", {{400, 400}, {500, 500}}, {{{{400, 400}, {500, 500}}, kBackdrop}}},
      {"across its rim on every side",
       {{105, 105}, {295, 295}},
       {{{{110, 110}, {290, 290}}, kCard},
        {{{105, 105}, {295, 110}}, kBackdrop},
        {{{105, 290}, {295, 295}}, kBackdrop},
        {{{105, 110}, {110, 290}}, kBackdrop},
        {{{290, 110}, {295, 290}}, kBackdrop}}},
      {"mostly beside it", {{250, 100}, {400, 300}}, {{{{250, 100}, {400, 300}}, kBackdrop}}},
      {"too small to split", {{105, 105}, {150, 150}}, {{{{105, 105}, {150, 150}}, kBackdrop}}},
  };
  for (const auto& [name, area, pieces] : cases) {
    SCOPED_TRACE(name);
    const std::vector<ShownArea> shown = ShownAreas(mesh, std::array{area});
    ASSERT_EQ(shown.size(), pieces.size());
    float covered = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].pixels, pieces[i].pixels) << i;
      EXPECT_EQ(shown[i].first, pieces[i].first) << i;
      covered += AreaOf(shown[i].pixels);
    }
    EXPECT_EQ(covered, AreaOf(area));
  }
}

}  // namespace
}  // namespace pelmora
