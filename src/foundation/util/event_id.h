#pragma once

#include "engine/notices/event_bus.h"

namespace pelmora {

// The notices of the `EventBus`. One that carries a payload names its type.
enum class EventID {
  NONE = 0,
  PLAYER_DEAD = 1,
  PLAYER_RESPAWN = 2,
  DISABLE_OUTLINE_BIRD = 3,
  BUY_PRODUCT_SUCCESS_FIRST = 4,  // std::string: the product id, or the pack's name if the store took no part.
  BUY_PRODUCT_SUCCESS = 5,        // TypePackIAP
  CHANGE_LANGUAGE = 6,
  REMOVE_ADS = 7,
  FLY_OUT_RANDOM = 8,
  NOT_ENOUGH_COIN_TO_BUY = 9,
  CATCH_BIRD = 10,  // The bird.
  EXIT_BIRD = 11,   // The bird, or the challenge item.
  OPEN_SHOP = 12,
  HEALTH_CHANGE = 13,
  RELOAD_SALE_HOME = 14,
  CLOSE_POPUP = 15,
  ON_LOGIN_GG_OR_FB_COMPLETE = 16,
  RELOAD_NAME = 17,
  RELOAD_AVATAR = 18,
  LOAD_AVATAR_SUCCESS = 19,
  UPDATE_NAME_AVATAR = 20,
  BUYED_ITEM = 21,  // GiftType
  RELOAD_SALE_VIDEO_HOME = 22,
  IAP_INIT_DONE = 23,
  CHECK_NOTI_CLAIM_REWARD_ROYAL_PASS = 24,
  UNLOCK_MOVE_BIRD = 26,                       // The bird.
  DOWNLOAD_START = 49,                         // std::string: the local path.
  DOWNLOAD_COMPLETE = 50,                      // DownloadStatus
  ON_ELEMENT_STORY_BUILD_DONE = 2000,          // int: the story element's id.
  ON_ELEMENT_CONNECT_STORY_BUILD_DONE = 2001,  // int: the story element's id.
  ON_HAMMER_CHANGE = 2002,
  ON_NEW_STORY = 2003,
  ON_FINISH_STORY = 2004,
};

}  // namespace pelmora
