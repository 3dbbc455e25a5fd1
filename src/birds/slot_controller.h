#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace pelmora {

class BirdBase;

// One place of the house.
class SlotTran : public Component {
 public:
  struct Links {
    Link<Node> posMiddle;
    Link<Node> posTrans;
    int indexLayer = 0;
  };

  explicit SlotTran(const Links& ui) : posMiddle(ui.posMiddle), posTrans(ui.posTrans), indexLayer(ui.indexLayer) {}

  void Init(int value) {
    id = value;
    birdOn = nullptr;
  }
  bool IsEmpty() const { return !birdOn; }
  int IdBirdOn() const;
  // Sends back a bird that has arrived; one still on its way stays.
  void OnClickSlot();
  // 0.15 s from now, whichever bird then holds the place flies back.
  void ComeToGadernBird();
  void Return() { birdOn = nullptr; }

  const Ref<Node> posMiddle;
  const Ref<Node> posTrans;
  const int indexLayer;
  int id = 0;
  Ref<BirdBase> birdOn;

 private:
  Routine SendBackLater();

  RoutineHandle removeBirdRoutine;
};

// What placing a bird in the house came to.
struct CheckSlotData {
  bool isHasSlot = false;
  bool isMerge = false;
  Ref<SlotTran> slot;
};

// The house of a bird-pair level: two places. Two birds of a kind make a pair; a bird of another kind is sent back.
class SlotController : public Component {
 public:
  struct Links {
    std::vector<Ref<SlotTran>> slots;
    std::vector<Ref<Node>> warningScaleObj;
    Link<Node> houseParent;
  };

  explicit SlotController(Links ui)
      : slots(std::move(ui.slots)), warningScaleObj(std::move(ui.warningScaleObj)), houseParent(ui.houseParent) {}
  // The house that stands by while tiles are played.
  SlotController() = default;

  void Init();
  bool IsHasSlot() const { return GetNumSlotEmpty() > 0; }
  int GetNumSlotEmpty() const;
  CheckSlotData CheckSlot(BirdBase& birdCome);
  void ReloadSlot();
  void ResetSlot();
  // The send-back button.
  void OnClickSlot();
  std::vector<Ref<BirdBase>> GetBirdsInSlot() const;
  void CheckWaring();
  bool IsWarningDanger() const;
  void ReSortSlot(int idSlot);

  std::vector<Ref<SlotTran>> slots;
  std::vector<Ref<Node>> warningScaleObj;
  Ref<Node> houseParent;

 private:
  Routine SendBackWrongPair();
};

}  // namespace pelmora
