#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/render/renderer.h"

namespace pelmora {
namespace {

class Blank final : public Texture {
 public:
  void Upload(int, int, const Bitmap&) override {}
};

std::vector<Rect> Near(const Texture& texture, const Rect& uv) {
  std::vector<Rect> found;
  texture.VisitOpaquePartsNear(uv, [&](const Rect& part) {
    found.push_back(part);
    return false;
  });
  return found;
}

// The look-up may offer parts that lie only near, but never leaves out one that overlaps, never offers one twice, and
// keeps the order in which they were marked; a part forgotten is no longer offered, and the rest still are.
TEST(TextureTest, FindsEveryOpaquePartThatMayOverlapOnceAndInOrder) {
  Blank texture;
  const Rect backdrop{{0, 0}, {1, 0.5f}};
  const Rect corner{{0.9f, 0.9f}, {1, 1}};
  const Rect small{{0.30f, 0.30f}, {0.31f, 0.31f}};
  for (const Rect& part : {backdrop, corner, small}) texture.MarkOpaque(part);

  EXPECT_EQ(Near(texture, {{0.305f, 0.305f}, {0.306f, 0.306f}}), (std::vector{backdrop, small}));
  EXPECT_EQ(Near(texture, {{0, 0}, {1, 1}}), (std::vector{backdrop, corner, small}));
  EXPECT_EQ(Near(texture, {{0.95f, 0.95f}, {2, 2}}), (std::vector{corner}));
  EXPECT_TRUE(Near(texture, {{0.5f, 0.6f}, {0.6f, 0.7f}}).empty());

  texture.ForgetOpaque({{0, 0}, {0.1f, 0.1f}});
  EXPECT_EQ(Near(texture, {{0, 0}, {1, 1}}), (std::vector{corner, small}));
  EXPECT_EQ(std::vector(texture.OpaqueParts().begin(), texture.OpaqueParts().end()), (std::vector{corner, small}));
}

}  // namespace
}  // namespace pelmora
