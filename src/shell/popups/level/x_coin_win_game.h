#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora {

class Button;
class CanvasGroup;
class Label;

// A zone of the multiplier's bar. Both ends belong to it.
struct XCoinObj {
  float posStart = 0;
  float posEnd = 0;
  int valueX = 1;
};

// The win popup's offer: an arrow sweeps over zones, and a video multiplies the level's coins by the zone it stops on.
class XCoinWinGame : public Component {
 public:
  struct Links {
    Link<Node> bodyXReward;
    Link<Node> arrowObj;
    Link<Button> stopArrowBtn;
    Link<Label> coinTxt;
    Link<Label> coinVideoTxt;
    Link<Button> claimNoThankBtn;
    Link<CanvasGroup> claimNoThankCG;
    Link<Node> fxRewardXCoin;
  };
  // In the units of the arrow's parent.
  struct Track {
    float posStart = 0;
    float posEnd = 0;
    float speedArrow = 0;
    std::vector<XCoinObj> xCoinObjs;
  };

  XCoinWinGame(const Links& ui, Track track) : ui(ui), track(std::move(track)) {}

  // Counts a win. True for the first of a run, and then after every `spacing` others.
  static bool CountWin(int spacing);

  void Init();
  void SetActiveBody(bool isActive);
  void StartArrow(int coins, Action onDone, Action onNoThanks);
  // None between and beyond the zones.
  const XCoinObj* GetArrpwPoint() const;

  virtual void MoveArrow();
  virtual void StopArrow();
  virtual void OnClickClaimNoThanks() { actionClaimNoThanks(); }

 private:
  void OnFrame() override;
  void ShowZoneUnderArrow();
  void ShowNoThanks();
  void Pay();

  // Counts the wins of a run, so that the arrow lands on the middle zone at the tuned spacing.
  struct Run {
    int isWinSpace = -1;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  Links ui;
  Track track;
  int firstCoinValue = 0;
  // The zone whose amount the labels show, which is the one that pays even when the arrow has left it.
  const XCoinObj* shownZone = nullptr;
  float directionArrow = 1;
  bool isMove = false;
  bool isEnd = false;
  Action actionXCoinDone;
  Action actionClaimNoThanks;
  RoutineHandle showBtnClaimIE;
};

}  // namespace pelmora
