#pragma once

#include <vector>

#include "engine/data/enum_names.h"
#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora {
class Image;
class Label;
class RecyclingList;
}  // namespace pelmora

namespace pelmora::classic {

class KQUIButton;
class KQUIView;

// A level and its best stars.
struct InfoLevel {
  int level = 0;
  int star = 0;
};

// One cell of the level list: open with its stars, or locked.
class ItemLevel : public Component {
 public:
  struct Links {
    Link<Label> txtLevel;
    Link<Node> iconLock;
    std::vector<Ref<Image>> listStars;
    Link<KQUIButton> btnLevel;
  };

  explicit ItemLevel(Links ui) : ui(std::move(ui)) {}

  void SetInitItemLevel(const InfoLevel& info);
  void ShowInfoLevel();
  const InfoLevel& Info() const { return infoLevel; }

 private:
  void OnCreate() override;

  Links ui;
  InfoLevel infoLevel;
};

// The list of every level, from which one is chosen to play.
class LevelPopup : public Component {
 public:
  PELMORA_NESTED_ENUM(LEVELPOPUP_ACTION_TYPE, SelectLevel, Close);

  struct Links {
    Link<KQUIView> popup;
    Link<KQUIButton> btnClose;
    Link<Node> lockGroup;
    Link<Label> txtCounStar;
    Link<RecyclingList> grid;
  };

  // This run's, once one is made.
  static Ref<LevelPopup> Instance() { return ThisRun().instance; }
  static constexpr int kPerRow = 5;

  explicit LevelPopup(const Links& ui) : ui(ui) {}

  void ShowLevelPopup();
  void InitViews();
  void SelectLevel(const InfoLevel& info);
  void TouchClose();
  void HidePopup_Finished();
  // The grid fills itself a row at a time as the popup opens (FillGrid), so this step has nothing left to do.
  void InitLevels() {}

  const std::vector<InfoLevel>& Items() const { return items; }

 private:
  struct Run {
    Ref<LevelPopup> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override;
  Routine FillGrid();
  void ShowRow(Node& row, int index) const;

  Links ui;
  LEVELPOPUP_ACTION_TYPE typeAction = LEVELPOPUP_ACTION_TYPE::Close;
  InfoLevel infoLevelSelect;
  std::vector<InfoLevel> items;
};

}  // namespace pelmora::classic
