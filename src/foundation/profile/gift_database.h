#pragma once

#include <map>
#include <string>

#include "engine/data/record.h"
#include "foundation/profile/gift_type.h"

namespace pelmora {

class Template;

// How one kind of reward is shown.
struct Gift {
  const std::string& GetGiftSprite() const { return giftSprite; }
  const Template* GetGiftAnim() const;

  std::string giftSprite;
  // The path of a template to show in place of the icon, if any.
  std::string giftAnim;
  // Keys of the text table.
  std::string nameGift;
  std::string detailGift;

  PELMORA_RECORD(giftSprite, giftAnim, nameGift, detailGift)
};

// The catalogue of rewards (data/gifts.json), and the one way in which they are granted and spent.
class GiftDatabase {
 public:
  // Grants, or spends a negative amount, and reports it to analytics. An unlimited amount is in seconds. Stars, event
  // items, chests and hammers are only reported: their owners credit them.
  static void Claim(GiftType type, int amount, Reason reason = Reason::none, bool isUnlimited = false);
  static void AddItem(GiftType type, int amount, bool isUnlimited);

  // None, or an empty name, for a type without an entry.
  static const Gift* GetGift(GiftType type);
  static std::string GetIconItem(GiftType type);
  static const Template* GetAnimItem(GiftType type);
  // No gift is a character, so none shows larger in a reward's row.
  static bool IsCharacter(GiftType) { return false; }

  // What a new player has.
  static const std::map<GiftType, int>& DefaultItem();
  // The number of lives to start with, and their cap. The royal pack raises it.
  static int DefaultHealth();
};

}  // namespace pelmora
