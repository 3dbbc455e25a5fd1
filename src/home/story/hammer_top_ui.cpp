#include "home/story/hammer_top_ui.h"

#include "engine/graphics/label.h"
#include "engine/notices/event_bus.h"
#include "engine/ui/button.h"
#include "foundation/util/event_id.h"
#include "home/story/data_user_story.h"
#include "home/story/popups/earn_more_hammer_box.h"

namespace pelmora {

void HammerTopUI::Init() {
  plusBtn->clicked.Listen({this, [] { EarnMoreHammerBox::Setup().Show(); }});
  EventBus::Listen(EventID::ON_HAMMER_CHANGE, {this, [this] { UpdateValue(false); }});
  UpdateValue(true);
}

void HammerTopUI::UpdateValue(bool /*isEnable*/) { valueTxt->SetText(std::to_string(DataUserStory::CurrentHammer())); }

}  // namespace pelmora
