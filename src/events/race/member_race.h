#pragma once

#include <string>

#include "engine/core/object.h"

namespace pelmora {

// The length of a race, in won levels.
constexpr int NumLevelPassToWinEvent = 15;
constexpr int kRivalCount = 3;

// One of the four in a race. All that is said of a member goes straight to the preferences.
class MemberRace : public Object {
 public:
  static constexpr int kPlayerId = 0;

  virtual std::string NameMember() const = 0;
  virtual std::string LinkFlag() const = 0;

  int CurrentLevelPass() const;
  void SetCurrentLevelPass(int value);
  // The count that the screens have shown.
  int RememberCurrentLevelPass() const;
  void SetRememberCurrentLevelPass(int value);
  // Its arrival has been announced.
  bool IsFinished() const;
  void SetIsFinished(bool value);
  bool IsAtGoal() const { return CurrentLevelPass() >= NumLevelPassToWinEvent; }

  // Seconds from the start to the goal: the ranking's tie-break, as of the last `SetData`.
  float TotalTimeFinishRace() const { return totalTimeFinishRace; }
  virtual void SetData() = 0;
  virtual void ResetData();

  const int ID;
  const bool isMe;

 protected:
  explicit MemberRace(int id);

  float totalTimeFinishRace = 0;

 private:
  std::string levelKey;
  std::string rememberKey;
  std::string finishedKey;
};

}  // namespace pelmora
