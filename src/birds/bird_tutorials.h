#pragma once

#include <optional>
#include <vector>

#include "birds/level_config.h"
#include "board/tutorials/tutorial_base.h"
#include "board/tutorials/tutorial_fun_controller.h"
#include "engine/system/run_records.h"
#include "engine/time/routine.h"

namespace pelmora {

class BirdBase;
class CanvasGroup;

// True while a bird level's garden and obstacles are set up; a tile level never is.
bool IsBirdLevelSpawned();

// Where a lesson's panel stands at the height `panelY` by `target`: wholly on screen across, and as near above or
// below it as that allows. A `lean` of 1 or -1 moves it aside, to the left or the right, as far as its tail still
// reaches the target from.
Rect PanelArea(const CanvasGroup& panel, Vec2 target, float panelY, float lean = 0);
// Stands the panel there, above or below the target, with its tail turned to it.
void StandPanelBy(CanvasGroup& panel, Vec2 target, float panelY, bool isAbove, float lean = 0);

// A one-panel hint of the first bird level, once every bird of its kind has left the garden.
class TutorialGamePlay2 : public TutorialBase {
 public:
  static constexpr std::string_view TUT_GAME_PLAY_2 = "tut_game_play_2";

  // A kind below 0 stands for the first kind of the level that is no goal.
  TutorialGamePlay2(Link<CanvasGroup> tutObj, int idBirdTut) : tutObj(tutObj), idBirdTut(idBirdTut) {}

  void Init(TutorialFunController& owner) override;
  void SetNameTut() override { nameTut = TUT_GAME_PLAY_2; }
  bool IsCanShowTut() override;
  void StartTut() override;
  bool IsCanEndTut() override { return true; }
  void OnEndTut() override;

 private:
  int TutKind() const;
  void OnCreate() override;
  // Shows the hint at the placement that takes the kind's last bird, and ends it at the next.
  void OnExitBird();
  bool isShowing = false;

  const Ref<CanvasGroup> tutObj;
  const int idBirdTut;
};

// A guided step of an obstacle's lesson: a panel that explains the obstacle at the bird that carries it, and a hand on
// the bird to tap, with a second panel at the hand. Steps of one obstacle share one name and one done flag.
class TutorialExtral : public TutorialBase {
 public:
  static constexpr std::string_view TUT_EXTRAL = "tut_extral_";

  struct Links {
    Link<Node> parentTut;
    Link<CanvasGroup> tutObjExtral;
    Link<CanvasGroup> tutObjSolve;
    Link<Node> handTut;
  };
  struct Lesson {
    int idExtral = 0;
    int levelUnlockExtral = 0;
    // The obstacle whose carrier the step explains; a kind below 0 is taken from the level's first such obstacle.
    ExtralPlayType typeExtral = ExtralPlayType::None;
    int idBirdExtral = -1;
    int idBirdSolve = -1;
    // 1 marks a first step, 0 a last one.
    int numLeftBirdSolve = 0;
    bool isTutBoom = false;
    // The birds to tap are of the kind that the obstacle's pair number `keyIndex` names (a cage's or a stand's key
    // bird), not the carrier's.
    bool isSolveByKey = false;
    int keyIndex = 0;
    // The explanation stands at the bird that the obstacle's first pair names (a rope's tied bird).
    bool isExtralByKey = false;
  };

  TutorialExtral(const Links& ui, const Lesson& lesson) : ui(ui), lesson(lesson) {}

  void Init(TutorialFunController& owner) override;
  void SetNameTut() override { nameTut = std::string(TUT_EXTRAL) + std::to_string(lesson.idExtral); }
  bool IsCanShowTut() override;
  void StartTut() override;
  bool IsCanEndTut() override;
  void OnEndTut() override;
  void OnUpdate() override;

  bool IsTuting() const { return isTuting; }
  const Ref<BirdBase>& BirdFollow() const { return birdFollow; }
  // The birds that the lesson is about: those of the solve kind on the level's special points, where the file stands
  // an obstacle's birds and their pairs, and at least a pair. Fillers of the same kind are no part of it.
  std::vector<Ref<BirdBase>> KeyBirds() const;

 protected:
  int ExtralKind() const;
  int SolveKind() const;
  int SolveBirdsInGarden() const;
  bool IsFirstStep() const { return lesson.numLeftBirdSolve == 1; }
  // The first bird of the carrier's kind that an obstacle binds, in the level's order.
  Ref<BirdBase> FirstBoundBird() const;
  // The key birds still in the garden, left to right.
  std::vector<Ref<BirdBase>> SolveBirds() const;
  // Explains the obstacle at its bird, on the side away from the bird that the hand will point at, if any, unless the
  // other side or a place aside hides fewer of the lesson's birds, the hand's panel's counted too.
  void ShowExplanation(const BirdBase& bird, const BirdBase* tapped);
  // Shows the hand's panel by the bird that the hand points at, clear of the explanation and of the HUD.
  void ShowTapPanel(const BirdBase& bird);
  void FadeOut(CanvasGroup& panel, bool isHide);
  // A place for a panel: its height, its side of the bird, how far aside it leans, and what standing there costs.
  struct Spot {
    float y = 0;
    bool isAbove = false;
    float lean = 0;
    int cost = 0;
  };
  // Where the hand's panel by `bird` hides the fewest birds, clear of `avoid` (the explanation) and of the HUD.
  Spot TapSpot(const BirdBase& bird, const std::optional<Rect>& avoid) const;
  // The birds in the garden that a panel over `area` would hide, those of the lesson counting for many.
  int HiddenBirds(const Rect& area) const;
  void HandTo(const Ref<BirdBase>& bird, bool isAtOnce);
  // Shows the overlay; a first step explains the obstacle when told to and stops the flocks, a later one fades the
  // explanation out.
  void BeginStep(bool isExplained, const std::vector<Ref<BirdBase>>& solve);
  // The hand on the leftmost of the solve birds: in a first step with its panel, at once or gliding there.
  void PointAt(const std::vector<Ref<BirdBase>>& solve, bool isAtOnce);
  void LockFlock() const;

  // The kind of the obstacle's pair number `index`, or -1.
  int PairKind(size_t index) const;

  Links ui;
  Lesson lesson;
  bool isTuting = false;
  Ref<BirdBase> birdFollow;
};

// A lesson of the locked stand, in steps for each key kind. The steps share one counter of the key kinds still to be
// taught, which their last steps count down; the lesson is done at none.
class TutorialLockStandExtral : public TutorialExtral {
 public:
  TutorialLockStandExtral(const Links& ui, const Lesson& lesson, int maxIDSlover = 2)
      : TutorialExtral(ui, lesson), maxIDSlover(maxIDSlover) {}

  void StartTut() override;
  void OnEndTut() override;

  // The key kinds still to be taught in this run, which every step of the lesson shares.
  static int& NumIDBirdSolver() { return RunRecords::Of<Run>().numIDBirdSolver; }
  int maxIDSlover = 2;

 private:
  struct Run {
    int numIDBirdSolver = 2;
  };

  void OnCreate() override;
};

// The rope's one step: it points at the tied bird and ends at the next bird sent into the house, whichever it is.
class TutorialRopeExtral : public TutorialExtral {
 public:
  using TutorialExtral::TutorialExtral;

  void StartTut() override;
  bool IsCanEndTut() override { return true; }
  void OnEndTut() override;
};

// Starts the obstacle lessons once every obstacle of the level has shown itself.
class TutorialExtralController : public TutorialFunController {
 public:
  void Init() override;

 private:
  Routine WaitAllExtralReady();
  void OnDestroy() override { actionAllExtralReady.Stop(); }

  RoutineHandle actionAllExtralReady;
};

}  // namespace pelmora
