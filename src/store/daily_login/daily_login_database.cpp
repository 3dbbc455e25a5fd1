/*
 * Parses the calendar's table once, on first use, and then shares that constant copy.
 */
#include "store/daily_login/daily_login_database.h"

#include "engine/storage/assets.h"

namespace pelmora {

const DailyLoginDatabase& DailyLoginDatabase::Shipped() {
  static const auto database = FromJson<DailyLoginDatabase>(Assets::ReadJson("data/daily_login.json"));
  return database;
}

}  // namespace pelmora
