/*
 * Remembers finished tutorial steps in the preferences, by name. Steps with the same name share
 * one entry, and renaming a step makes it due again.
 */
#include "board/tutorials/tutorial_base.h"

#include "board/tutorials/tutorial_fun_controller.h"
#include "foundation/profile/v_prefs.h"

namespace pelmora {
namespace {

std::string DoneKey(std::string_view name) { return "IS_DONE_TUT" + std::string(name); }

}  // namespace

void TutorialBase::Init(TutorialFunController& owner) {
  controller = owner;
  SetNameTut();
}

bool TutorialBase::IsCanShowTut() {
  // Without a name, the lookup would use the bare prefix as its key.
  if (nameTut.empty()) SetNameTut();
  return !IsStepDone(nameTut);
}

bool TutorialBase::IsStepDone(std::string_view name) { return VPrefs::GetInt(DoneKey(name)) != 0; }

void TutorialBase::MarkStepDone(std::string_view name) { VPrefs::SetInt(DoneKey(name), 1); }

}  // namespace pelmora
