#pragma once

#include <vector>

#include "engine/data/record.h"

namespace pelmora {

struct StoryTemplate;

// The player's place in the stories. The static properties are the saved values; an instance is the copy of them that
// travels in the cloud record.
struct DataUserStory {
  static constexpr int kFirstHammers = 2;

  // What is known of one element.
  struct ProgessDataSyncModel {
    bool IsCanAppear() const { return isCanBuild && !isBuildDone && !isAutoBuild; }

    int wave = 0;
    int id = 0;
    bool isCanBuild = false;
    bool isBuildDone = false;
    int numHammerRequire = 0;
    bool isAutoBuild = false;
    bool isSweeping = false;
    // The player has been sent home for it once, or it is built.
    bool isShowedNotiBuild = false;

    PELMORA_RECORD(wave, id, isCanBuild, isBuildDone, numHammerRequire, isAutoBuild, isSweeping, isShowedNotiBuild)
  };

  // The progress of the current story, in the order of the elements' ids. A change counts once it is saved.
  struct ProgessDataSync {
    void StartStory(const StoryTemplate& story);
    // These two save.
    void AddProgessDone(int id, int wave);
    void AddElementCanBuild(int id, int wave);
    void SaveData() const;

    // Neither counts the elements that build themselves.
    int GetNumElementDone() const;
    int GetTotalElement() const;
    bool IsFinishStory() const;
    bool IsElementBuildDone(int id) const;
    std::vector<ProgessDataSyncModel> GetDataElementInWave(int wave) const;
    // How many different prices on offer the player can pay.
    int CountAffordableCosts(int numHammer) const;
    // Marks what the player can newly afford; false when there is nothing.
    bool MarkAffordable(int numHammer);
    // Takes what is known of each element from an earlier record, matching them by id and wave. Returns how many.
    int KeepFrom(const ProgessDataSync& earlier);
    // Record i belongs to the element with id i, as binding at load expects.
    bool IsInElementOrder() const;

    std::vector<ProgessDataSyncModel> dataProgessBuild;

    PELMORA_RECORD(dataProgessBuild)
  };

  static int CurrentHammer();
  static void SetCurrentHammer(int value);
  // The count that the home screen showed last.
  static int RememberCurrentHammer();
  static void SetRememberCurrentHammer(int value);
  static int CurrentWave();
  static void SetCurrentWave(int value);
  static int CurrentStory();
  static void SetCurrentStory(int value);
  // The progress must be made afresh when the story next loads.
  static bool IsNewStory();
  static void SetIsNewStory(bool value);
  // The opening conversation has been shown.
  static bool IsConversionStartStory();
  static void SetIsConversionStartStory(bool value);
  static bool IsCanChangeWave();
  static void SetIsCanChangeWave(bool value);
  // A new copy at every read. Of a damaged record, the elements that can be read.
  static ProgessDataSync ProgessData();
  // The stored record is there, but not all of it can be read.
  static bool IsProgressDamaged();
  static void SetProgessData(const ProgessDataSync& value) { value.SaveData(); }

  static DataUserStory GetData();
  static void SetData(const DataUserStory& record);
  // For the start of the next story.
  static void ResetData();

  ProgessDataSync progessDataSync;
  int currentStorySync = 0;
  int currentHammerSync = 0;
  int currentWaveSync = 0;
  bool isCanChangeWaveSync = false;
  int rememberCurrentHammerSync = 0;
  bool isNewStorySync = false;
  bool isConversionStartStorySync = false;

  PELMORA_RECORD(progessDataSync, currentStorySync, currentHammerSync, currentWaveSync, isCanChangeWaveSync,
                 rememberCurrentHammerSync, isNewStorySync, isConversionStartStorySync)
};

}  // namespace pelmora
