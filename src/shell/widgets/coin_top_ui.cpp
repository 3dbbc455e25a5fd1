/*
 * Feeds the coin balance to the base counter, which runs to the new balance after a purchase or
 * gold message.
 */
#include "shell/widgets/coin_top_ui.h"

#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "foundation/util/game_event.h"
#include "foundation/util/game_utils.h"

namespace pelmora {
namespace {

// Removing the handler first keeps a repeated `InitState` from leaving two handlers for one
// message.
template <class Message>
void Follow(BaseTopButtonGUI& counter) {
  GameUtils::RemoveHandler<Message>(counter);
  GameUtils::AddHandler<Message>({counter, [&counter] { counter.UpdateValue(false); }});
}

}  // namespace

void CoinTopUI::AddingEvent() {
  Follow<GameEvent::OnIAPSucsses>(*this);
  Follow<GameEvent::HomeMessages::GoldMessage>(*this);
  UpdateValue(false);
}

void CoinTopUI::OnClick() { EventBus::Post(EventID::OPEN_SHOP); }

int CoinTopUI::GetValue() const { return UseProfile::Coin(); }

}  // namespace pelmora
