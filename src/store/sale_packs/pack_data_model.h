#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/enum_names.h"
#include "engine/data/json.h"
#include "engine/time/date_time.h"
#include "shell/widgets/base_button_event.h"

namespace pelmora {

PELMORA_ENUM(TypeSale, Starter, FlashSale, Weekday, Weekend, Config, PriorityLow);
// The unit of a pack's lifetime.
PELMORA_ENUM(TimeType, NoTimeLife, Second, Minute, Hour, Day, Week);

// What the models of sale packs and video packs share: how a pack is offered, and the player's record of it.
struct PackDataModel : BaseDataButtonEvent {
  virtual ~PackDataModel() = default;

  // The name of the pack's kind, which ends its preference keys.
  virtual std::string KindName() const = 0;
  virtual int LevelUnlock() const = 0;
  // Reads the fields below and those of the home button. Enumerations are spelt out.
  void ReadShared(const Json& json);

  bool IsPurchased() const;
  void SetIsPurchased(bool value);
  int NumOfPurchased() const;
  void SetNumOfPurchased(int value);
  int RemainPurchase() const { return buyTimes - NumOfPurchased(); }
  bool IsUsedUp() const { return buyMany ? RemainPurchase() <= 0 : IsPurchased(); }
  // Counts one purchase.
  void CheckPurchased();

  // A day ago, for a pack that was never shown.
  DateTime LastTimeShowHome() const;
  void SetTimeShowHomeNow();
  int64_t SecondsSinceShowHome() const;

  // The path of the home button's template, if it has one.
  std::string buttonShow;
  // Highest first.
  int prioritySale = 0;
  TypeSale typeSale = TypeSale::Starter;
  bool isOnlyActiveOnShop = false;
  bool isCanShowPopup = false;
  bool isShowShop = false;
  // The least seconds between two home popups.
  int delayShowHome = 0;
  bool buyMany = false;
  int buyTimes = 0;
  TimeType timeLifeType = TimeType::NoTimeLife;

 protected:
  std::string Key(std::string_view prefix) const { return std::string(prefix) + KindName(); }
  // These flags are stored upside down: 0 is true.
  bool Flag(std::string_view prefix) const;
  void SetFlag(std::string_view prefix, bool value);
  DateTime Date(std::string_view prefix) const;
  void SetDateToNow(std::string_view prefix);
};

// The last model of a catalogue that matches, or none.
template <class Models>
  requires std::derived_from<typename Models::value_type, PackDataModel>
auto LastOf(Models& packs, auto matches) -> decltype(&packs.back()) {
  const auto found = std::find_if(packs.rbegin(), packs.rend(), matches);
  return found == packs.rend() ? nullptr : &*found;
}

}  // namespace pelmora
