#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/record.h"
#include "engine/graphics/sprite.h"
#include "foundation/profile/reward_random.h"

namespace pelmora {

class Zip;

// One picture of a story's scene, in canvas units from the scene's middle.
struct StoryPiece {
  std::string picture;
  // Higher ones lie in front.
  int order = 0;
  Vec2 at;
  Vec2 size;
  // The point on which it stands.
  Vec2 pivot;

  PELMORA_RECORD(picture, order, at, size, pivot)
};

// One thing to build, as its bundle describes it.
struct StoryElementData {
  std::string name;
  std::string kind;
  int wave = 0;
  // Its place among the elements of all waves.
  int ID = 0;
  int hammerRequire = 0;
  bool isFirstCanBuild = false;
  bool isAutoBuildOnFinsih = false;
  // The last build, which finishes the story.
  bool isSweeping = false;
  // It is offered only once that element is built.
  bool isHasConnectElement = false;
  int idConnectElement = 0;
  // It plays its extra animation once that element is built.
  bool isDependencyElement = false;
  int idDependencyElement = 0;
  // Spoken after the build.
  std::vector<std::string> conversations;
  bool isHappyConversation = true;

  std::string iconBuild;
  Vec2 button;
  // Before and after. A sweep has only `last`, its broom.
  StoryPiece first;
  StoryPiece last;
  // For an element with two bodies: what lies about until the build ends, and what is added then.
  StoryPiece bodyFirst;
  StoryPiece bodyLast;
  float scaleValue = 1;
  // With a rig the element is skeletal; without, it swaps its two pictures.
  Json rig;
  std::vector<Vec2> posSweep;

  PELMORA_RECORD(name, kind, wave, ID, hammerRequire, isFirstCanBuild, isAutoBuildOnFinsih, isSweeping,
                 isHasConnectElement, idConnectElement, isDependencyElement, idDependencyElement, conversations,
                 isHappyConversation, iconBuild, button, first, last, bodyFirst, bodyLast, scaleValue, rig, posSweep)
};

// A story as it comes in its bundle: a zip of "story.json", which is this record, and the pictures that it names.
struct StoryTemplate {
  struct Wave {
    int wave = 0;
    bool isSweeping = false;
    std::vector<StoryElementData> lstElementStory;

    PELMORA_RECORD(wave, isSweeping, lstElementStory)
  };

  // None when the bundle is damaged, or its story breaks a rule.
  static std::shared_ptr<const StoryTemplate> FromBundle(const Zip& bundle);

  // Why the rules of building cannot work with this story; empty when they can.
  std::string FindFault() const;
  // Empty when the bundle has no such picture.
  Sprite Picture(std::string_view name) const;

  std::string iconComplete;
  std::string poorBird;
  std::string happyBird;
  std::string iconMapCurrent;
  std::string iconMapFinish;
  std::string contentStortStr;
  std::string contentStoryFinishStr;
  std::vector<std::string> conversionsStart;
  std::vector<std::string> conversionsEnd;
  std::vector<Wave> lstWaveStory;
  std::vector<RewardRandom> rewardsStory;
  std::vector<StoryPiece> scenery;

  PELMORA_RECORD(iconComplete, poorBird, happyBird, iconMapCurrent, iconMapFinish, contentStortStr,
                 contentStoryFinishStr, conversionsStart, conversionsEnd, lstWaveStory, rewardsStory, scenery)

  std::map<std::string, Sprite, std::less<>> pictures;
};

// What an editing tool may keep with a story. The game does not read it.
struct StoryEditorCustomData {
  struct Rectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    PELMORA_RECORD(x, y, width, height)
  };
  struct ElementData {
    Rectangle rectData;
    std::string className;
    std::string customData;

    PELMORA_RECORD(rectData, className, customData)
  };

  std::vector<ElementData> elementData;

  PELMORA_RECORD(elementData)
};

}  // namespace pelmora
