/*
 * Shows the saved hammer balance in the build panel, redraws it at each hammer change event and
 * opens the popup on earning more when tapped.
 */
#include "home/story/hammer_top_ui.h"

#include "foundation/util/event_id.h"
#include "home/story/data_user_story.h"
#include "home/story/popups/earn_more_hammer_box.h"

namespace pelmora {

void HammerTopUI::AddingEvent() {
  // Dropping the old listener first keeps a repeated call from subscribing twice.
  EventBus::Forget(EventID::ON_HAMMER_CHANGE, this);
  EventBus::Listen(EventID::ON_HAMMER_CHANGE, {this, [this] { UpdateValue(false); }});
}

void HammerTopUI::OnClick() { EarnMoreHammerBox::Setup().Show(); }

int HammerTopUI::GetValue() const { return DataUserStory::CurrentHammer(); }

}  // namespace pelmora
