/*
 * Turns the address of an avatar or flag into a picture. DownloadOrCache tries the cheap sources
 * first, namely the built-in avatars, the shipped flags and the cached file, and leaves the rest
 * to Fetch. Fetch serves Download as well, which passes no cache file and so keeps nothing. A
 * failure is silent: the callback is simply not called.
 */
#include "engine/core/text.h"
#include "engine/graphics/sprite.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "engine/system/device.h"
#include "foundation/util/helper_players.h"
#include "online/context.h"
#include "platform/reachability/reachability.h"
#include "services/config/config.h"
#include "services/config/remote_config_controller.h"

namespace pelmora {
namespace {

using OnPicture = Callback<const Sprite&>;

constexpr size_t kKeyLength = 100;
constexpr int kDefaultCacheMinutes = 2880;
constexpr const char* kDefaultAvatar = "avatar";

// Base64, less the three signs that do not belong in a file name.
std::string FileNameOf(std::string_view key) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  constexpr size_t kBitsPerDigit = 6;
  const auto byteAt = [key](size_t i) { return i < key.size() ? static_cast<unsigned char>(key[i]) : 0U; };
  std::string name;
  for (size_t bit = 0; bit < key.size() * 8; bit += kBitsPerDigit) {
    // Two bytes are joined so that a digit may straddle them. "Hi" is 0x4869: bits 0, 6 and 12
    // give 18, 6 and 36, hence "SGk". Past the end, byteAt supplies zeros.
    const unsigned window = byteAt(bit / 8) << 8 | byteAt(bit / 8 + 1);
    const unsigned digit = window >> (16 - kBitsPerDigit - bit % 8) & 0x3F;
    if (digit < kDigits.size()) name += kDigits[digit];
  }
  return name;
}

// The default of 2880 minutes is two days. A file whose time cannot be read does not count as
// stale.
bool IsStale(const std::filesystem::path& file) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(file, error);
  const std::chrono::minutes limit(RemoteConfigController::GetIntConfig("download_cached_time", kDefaultCacheMinutes));
  return !error && std::filesystem::file_time_type::clock::now() - written > limit;
}

// The name of the built-in avatar that an address stands for, if any.
std::string BuiltInAvatarOf(const std::string& url) {
  if (url.find(Config::Link_Avatar_Save) == std::string::npos) return {};
  // An address that ends in "/cat.png" gives "cat".
  return Split(Split(url, '/').back(), '.').front();
}

// The one kind of address that may name a file: any other may have been chosen by another player.
bool IsShippedFlag(const std::string& url) {
  const std::string pattern = Helper::FlagLinkTemplate();
  const size_t codeAt = pattern.find("{0}");
  // A template without "{0}" makes codeAt npos, which this test turns away too.
  if (!url.starts_with("file:") || codeAt >= url.size()) return false;
  const std::string code = url.substr(codeAt, 2);
  // Rebuilding the whole address from the code and comparing means that the parts around the code
  // must match as well.
  return ParseEnum<CountryCode>(code) && url == Helper::FlagLinkOf(code);
}

// Hands on a good answer that decodes as a picture, and keeps it in `cacheFile` if there is one.
void Fetch(const std::string& url, const std::filesystem::path& cacheFile, const OnPicture& onPicture) {
  // The answer comes after Fetch has returned, so the lambda holds copies.
  const auto decode = [url, cacheFile, onPicture](const WebResponse& response) {
    if (!response.Succeeded()) return;
    if (url.ends_with(".gif")) return onPicture(kDefaultAvatar);
    const std::optional<Sprite> picture = Sprite::Decode(response.body);
    if (!picture) return;
    // Written only once the bytes have decoded, so an error page is not cached as a picture.
    if (!cacheFile.empty()) Files::Write(cacheFile, response.body);
    onPicture(*picture);
  };
  WebRequest::Get(url, {Owner::Forever(), decode}, {.httpOnly = !IsShippedFlag(url)});
}

}  // namespace

void Context::DownloadOrCache(const std::string& url, bool isLoadAvatar, OnPicture onPicture) {
  if (url.empty()) return onPicture(kDefaultAvatar);
  if (const std::string name = isLoadAvatar ? BuiltInAvatarOf(url) : ""; !name.empty()) {
    // A name without a sprite ends here with no callback and no download.
    if (Sprite::Exists(name)) onPicture(name);
    return;
  }
  if (IsShippedFlag(url)) return Download(url, std::move(onPicture));

  const std::filesystem::path file = GetCachedWWW(url);
  if (const std::optional<std::string> bytes = Files::Exists(file) ? Files::Read(file) : std::nullopt) {
    if (const std::optional<Sprite> picture = Sprite::Decode(*bytes)) {
      std::error_code ignored;  // The age counts from the last load.
      std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ignored);
      return onPicture(*picture);
    }
    // The bytes are no picture; the download below can fill the same path again.
    Files::Delete(file);
  }
  Fetch(url, file, onPicture);
}

void Context::Download(const std::string& url, OnPicture onPicture) { Fetch(url, {}, onPicture); }

std::filesystem::path Context::GetCachedWWW(const std::string& url, bool forceDownload) {
  const size_t length = Utf8Length(url);
  // Only the last 100 characters name the file: an address of 130 starts at 30, and one of 40 at
  // 40 - 40 = 0, so it is used whole.
  std::filesystem::path file =
      Device::DataFolder() / FileNameOf(Utf8Substr(url, length - std::min(length, kKeyLength)));
  // forceDownload removes a fresh file too, though not while offline.
  if (Files::Exists(file) && Reachability::Get().IsReachable() && (forceDownload || IsStale(file))) Files::Delete(file);
  return file;
}

}  // namespace pelmora
