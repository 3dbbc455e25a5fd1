#include "board/tutorials/tutorial_base.h"

#include "board/tutorials/tutorial_fun_controller.h"
#include "foundation/profile/v_prefs.h"

namespace pelmora {
namespace {

std::string DoneKey(const std::string& name) { return "IS_DONE_TUT" + name; }

}  // namespace

void TutorialBase::Init(TutorialFunController& owner) {
  controller = owner;
  SetNameTut();
}

bool TutorialBase::IsCanShowTut() {
  if (nameTut.empty()) SetNameTut();
  return VPrefs::GetInt(DoneKey(nameTut)) == 0;
}

void TutorialBase::MarkDone() const { VPrefs::SetInt(DoneKey(nameTut), 1); }

}  // namespace pelmora
