#pragma once

#include <array>
#include <set>
#include <string>

#include "engine/scene/node.h"

namespace pelmora {

class Label;
class PlayerPortrait;

// One row of the IQ ranking.
struct RankingItemDataIQ {
  // On the VIP list, or the player themself with the royal pass.
  bool IsVip() const;

  std::string playfabID;
  std::string name;
  int score = 0;
  // 0 for the first place.
  int rank = 0;
  std::string linkAvatar;
  std::string linkFlag;
  std::string contryCode;
};

// One layout of a row.
struct IQTableSubItem {
  void InitState(const RankingItemDataIQ& row) const;

  Link<Node> node;
  Link<Label> numText;
  Link<PlayerPortrait> portrait;
  // In gold for a VIP, and plain.
  Link<Label> nameText;
  Link<Label> nameNornmalText;
  Link<Label> iqNumText;
};

// A cell of the ranking, which shows a row in the layout that suits its place.
class IQTableItem : public Component {
 public:
  struct Links {
    IQTableSubItem top1Item;
    IQTableSubItem top3Item;
    IQTableSubItem otherItem;
  };

  IQTableItem(const Links& ui, Ref<Node> loadingObj) : ui(ui), loadingObj(loadingObj) {}

  void InitState(const RankingItemDataIQ& row);
  // Asks the backend for the player's own row, and shows it.
  void InitStatePlayer(const std::string& statisticName);

 private:
  Links ui;
  Ref<Node> loadingObj;
};

}  // namespace pelmora
