#pragma once

#include <map>
#include <string>
#include <vector>

#include "birds/extral_play_base.h"

namespace pelmora {

class Level;

// Makes a bird level's obstacles from its file, shows them, tells when all are ready, and hands every placement of a
// bird into the house to each live one. In a level without obstacles, as every tile level is, they are ready at once.
class ExtralPlayController : public Component {
 public:
  explicit ExtralPlayController(Level& level);

  void Init();
  void SpawnExtrals(std::vector<ExtralPlayData>& entries);
  void AppearExtral();
  bool IsExtralsReady();
  bool IsAllExtralReady() const { return isAllExtralReady; }
  void CheckExtrals(BirdBase& bird, bool isHasMatch3, bool isUseManget);
  void ReviveExtral();
  void ReturnExtrals();
  void ReAppearExtrals(int idBird, int idStand);
  void DestroyExtral(ExtralPlayType type);
  void DestroyAllExtral();
  void ResetExtra();
  void InitDestroyExtralButton(ExtralPlayType type, ExtralPlayBase& extral);
  // Each obstacle starts as it is made, so their all being ready asks nothing more.
  void OnAllExtralReady() {}

  // Obstacle types register the resource path of their template here; a type without one is skipped.
  static void RegisterTemplate(ExtralPlayType type, std::string path);
  static std::optional<std::string> GetExtralTemplate(ExtralPlayType type);

  std::vector<Ref<ExtralPlayBase>> extralInGame;
  std::map<ExtralPlayType, std::vector<Ref<ExtralPlayBase>>> extralsInited;
  bool isSpawnedExtral = false;

 private:
  static std::map<ExtralPlayType, std::string>& Templates();

  Ref<Level> level;
  bool isAllExtralReady = false;
};

}  // namespace pelmora
