#include "events/royal_pass/royal_pass_tut_box.h"

#include "foundation/util/keys/path_popups.h"
#include "shell/widgets/tut_popup_element.h"

namespace pelmora {
namespace {

using Part = TutPopupElement::AnimObj;

struct Entrance {
  Part part;
  float pauseAfter;
};

constexpr float kFadeTime = 0.3f;
constexpr std::array<Entrance, std::tuple_size_v<RoyalPassTutBox::Elements>> kEntrances{{
    {Part::CanvasGroup, 0.3f},
    {Part::Image, 0.25f},
    {Part::CanvasGroup, 0.3f},
    {Part::Image, 0.25f},
    {Part::CanvasGroup, 0.3f},
    {Part::CanvasGroup, 0.5f},
    {Part::Text, 0},
}};

}  // namespace

RoyalPassTutBox& RoyalPassTutBox::Setup() {
  auto& box = ObtainBox<RoyalPassTutBox>(PathPopups::ROYAL_PASS_TUT_BOX);
  box.Show();
  box.InitState();
  return box;
}

void RoyalPassTutBox::Init() {
  ChallengeBox::Init();
  for (size_t i = 0; i < kEntrances.size(); ++i) tutPopupElements[i]->Init(kEntrances[i].part != Part::Image);
}

void RoyalPassTutBox::InitState() {
  for (const auto& element : tutPopupElements) element->InitState();
  StopRoutines();
  StartRoutine(ShowTuts());
}

Routine RoyalPassTutBox::ShowTuts() {
  for (size_t i = 0; i < kEntrances.size(); ++i) {
    tutPopupElements[i]->PlayShow(kEntrances[i].part, kFadeTime);
    co_await Seconds(kEntrances[i].pauseAfter);
  }
}

}  // namespace pelmora
