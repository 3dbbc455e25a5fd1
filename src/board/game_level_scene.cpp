#include "board/game_level_scene.h"

#include <numeric>

#include "board/item_data.h"
#include "board/level_data_configs.h"
#include "board/take_at_random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/screen.h"

namespace pelmora {
namespace {

constexpr float kTilePitch = 1.4f;
constexpr float kLeastHalfHeight = 13;
// In canvas units: the room that a board held back by the width keeps at each side, as the top bar keeps.
constexpr float kSideMargin = 24;
constexpr float kBarScale = 1.4f;
constexpr int kLiftedBarOrder = 2;
constexpr float kStarFadeTime = 0.2f;
constexpr float kShakeDegrees = 2.5f;
constexpr float kShakeTime = 0.8f;

}  // namespace

void GameLevelScene::Init(const LevelDataConfigs& level) { LoadItemDataOnMap(level.listItemOnMap); }

void GameLevelScene::LoadItemDataOnMap(int kinds) {
  std::vector<int> numbers(kTileKinds);
  std::iota(numbers.begin(), numbers.end(), 1);
  listItemDataOnMaps.clear();
  for (int i = 0; i < kinds; ++i) listItemDataOnMaps.push_back(&ItemData::Load(TakeAtRandom(numbers)));
}

void GameLevelScene::Measure(const std::vector<Vec2>& tiles) {
  minY = std::ranges::min(tiles, {}, &Vec2::y).y;
  maxY = std::ranges::max(tiles, {}, &Vec2::y).y;
  lvWidth = 0;
  for (const Vec2 tile : tiles) lvWidth = std::max(lvWidth, std::abs(tile.x));
  measuredY = GetNode().WorldPosition().y;
}

// The HUD still stands where the default camera put it; `zoom` carries its points over to the new one.
void GameLevelScene::ConvertSlotGroupPosition() {
  fittedScreen = Screen::Size();
  const float tallness = fittedScreen.y / fittedScreen.x;
  const float tile = GetNode().Scale().x * kTilePitch;
  const float high = ui.highB->WorldPosition().y;
  const float low = ui.lowB->WorldPosition().y;

  const float byHeight = (maxY - minY) * Camera::kDefaultHalfHeight / (high - low - tile);
  // On a tall screen the width holds the board back: its outer tiles then reach the margin, and no further, so that
  // it takes what it can of the height above it.
  const float sides = 1 - 2 * kSideMargin / Screen::CanvasSize().x;
  const float byWidth = (tile / 2 + lvWidth) * tallness / sides;
  Camera::SetHalfHeight(std::max({byHeight, byWidth, kLeastHalfHeight}));
  const float zoom = Camera::HalfHeight() / Camera::kDefaultHalfHeight;

  // A board held back by the width, as on a tall screen, sits down near the bar instead of leaving the height
  // between them empty; one held back by the height fills its room either way.
  const float offBottom = minY - (low + tile / 2) * zoom;
  GetNode().SetWorldPosition({0, measuredY - offBottom});

  const float narrowing = std::min(1.0f, Screen::kReferenceSize.y / (tallness * Screen::kReferenceSize.x));
  ui.slotGroupTrans->SetWorldPosition(ui.slotRect->WorldPosition() * zoom).SetScale(zoom * kBarScale * narrowing);
}

// A window, unlike a phone, can change its shape in the middle of a level.
void GameLevelScene::OnLateFrame() {
  if (fittedScreen == Vec2() || fittedScreen == Screen::Size()) return;
  Camera::Reset();
  Canvas::FitAll();
  ConvertSlotGroupPosition();
}

void GameLevelScene::SetLayerUIBG() { ui.bgSprite->SetSorting({Layer::UI, kLiftedBarOrder}); }
void GameLevelScene::SetLayerDefaultBG() { ui.bgSprite->SetSorting({Layer::Default, 0}); }

bool GameLevelScene::ShowBar(bool isNearlyFull) {
  const bool isNew = isNearlyFull && !ui.glowSlotObj->IsActive();
  ui.glowSlotObj->SetActive(isNearlyFull);
  return isNew;
}

void GameLevelScene::ShakeBar() { ui.slotGroupTrans->Tween().Wobble(kShakeDegrees, kShakeTime); }

void GameLevelScene::ShowStars(int count) {
  const int lost = static_cast<int>(ui.stars.size()) - count;
  for (int i = 0; const Ref<Graphic>& star : ui.stars) {
    star->KillTweens();
    star->Tween().Fade(i++ < lost ? 0 : 1, kStarFadeTime);
  }
}

void GameLevelScene::SparkleAt(Vec2 worldPosition) {
  ui.sparkleEff->GetNode().SetWorldPosition(worldPosition);
  ui.sparkleEff->Play();
}

void GameLevelScene::Celebrate() { ui.winEff->SetActive(true); }

}  // namespace pelmora
