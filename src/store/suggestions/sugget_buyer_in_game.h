#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/system/run_records.h"
#include "foundation/profile/stored.h"

namespace pelmora {

class PackOffer;

// Decides whether the start or the end of a level brings an offer, and which.
class SuggetBuyerInGame : public Component {
 public:
  void Init();
  // Pauses the level while its offer shows.
  void OnStartLevel();
  // True when it has opened a popup, which posts `EventID::CLOSE_POPUP` as it closes.
  bool OnEndLevel();

  // Despite their names, these start from 0 in each run.
  PELMORA_STORED(int, NumSuggetStartLevelInDay, "Num_Sugget_Start_Level_In_Day", 0, Versioning::Uncounted);
  PELMORA_STORED(int, NumSuggetEndLevelInDay, "Num_Sugget_End_Level_In_Day", 0, Versioning::Uncounted);

 private:
  struct SuggetBuyerModel {
    int id = 0;
    std::function<bool()> actionCheckCondition;
    Action actionShow;
  };

  void AddPackOffer(int id, const Ref<PackOffer>& pack);
  // The first that is allowed and whose condition holds, or none.
  static const SuggetBuyerModel* FirstDue(const std::vector<SuggetBuyerModel>& offers, const std::vector<int>& allowed);

  // An offer is possible when its counter comes round to 0, as it does at the first step of a run.
  struct Run {
    int Space_Showed_Sugget_Start_Level = -1;
    int Space_Showed_Sugget_End_Level = -1;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  std::vector<SuggetBuyerModel> suggetsStartLevel;
  std::vector<SuggetBuyerModel> suggetsEndLevel;
};

}  // namespace pelmora
