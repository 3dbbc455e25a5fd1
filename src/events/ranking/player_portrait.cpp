/*
 * Resets a portrait to its built-in look, then asks for the pictures, whose callbacks belong to
 * the object in downloads.
 */
#include "events/ranking/player_portrait.h"

#include "engine/graphics/image.h"
#include "home/online_player.h"
#include "shell/game_services.h"

namespace pelmora {

void PlayerPortrait::Show(const std::string& linkAvatar, const std::string& linkFlag) {
  downloads = std::make_unique<Object>();
  ava->SetSprite(GameServices::DefaultAvatar());
  flag->SetActive(false);
  OnlinePlayer::Get().downloadPicture(linkAvatar, true,
                                      {*downloads, [this](const Sprite& picture) { ava->SetSprite(picture); }});
  // An empty link leaves the flag hidden, since its own picture's arrival is what switches it on.
  if (linkFlag.empty()) return;
  OnlinePlayer::Get().downloadPicture(
      linkFlag, false, {*downloads, [this](const Sprite& picture) { flag->SetSprite(picture).SetActive(true); }});
}

}  // namespace pelmora
