#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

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

  static inline int openSheets = 0;
  static inline float gameTimeScale = 1;

  Ref<Image> progressBar;
};

}  // namespace pelmora
