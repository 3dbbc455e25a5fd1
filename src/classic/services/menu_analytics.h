#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora::classic {

// The front end's analytics events. Until the service is ready they are dropped, not queued.
class MenuAnalytics : public Component {
 public:
  // This run's, once one is made.
  static Ref<MenuAnalytics> Instance() { return ThisRun().instance; }

  void LogShowReward(const std::string& type);
  void LogRewarded();
  void LogLevelStart(int level) { LogLevel(level, "S"); }
  void LogLevelLose(int level) { LogLevel(level, "F"); }
  void LogLevelWin(int level) { LogLevel(level, "W"); }
  void LogShowInter(int level);
  void LogShowNative(int level);
  void LogUsePowerUp(const std::string& type, int level);

  void InitializeAnalytics();
  bool IsReady() const { return isReady; }

 private:
  struct Run {
    Ref<MenuAnalytics> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override;
  void OnFirstFrame() override;
  void LogLevel(int level, const char* end);

  bool isReady = false;
};

// Sends through the front end's analytics, when there is one.
void LogShowReward(const std::string& type);

}  // namespace pelmora::classic
