#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora {

class Image;

// What a stand-in shows in place of a vendor's own screen: a modal sheet that says it is a test. It outlives scenes and
// runs in real time, and the game stands still beneath it.
class TestSheet : public Component {
 public:
  struct Choice {
    // Of its button's node.
    std::string name;
    std::string text;
    // Runs once the sheet has closed.
    Action chosen;
  };

  struct Content {
    // Of the sheet's node.
    std::string name;
    std::string title;
    std::string text;
    std::string sprite;
    // From the top down. The first of several is the prominent one.
    std::vector<Choice> choices;
  };

  static TestSheet& Show(const Content& content);

  explicit TestSheet(Image& progressBar);

  // Fills a bar, then closes and runs `done`, unless the sheet was closed first.
  void CloseAfter(float seconds, Action done);
  void Close();

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine CountDown(float seconds, Action done);

  // The sheets open in this run, and the game's time scale from before the first of them.
  struct Run {
    int openSheets = 0;
    float gameTimeScale = 1;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  Ref<Image> progressBar;
};

}  // namespace pelmora
