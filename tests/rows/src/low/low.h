#pragma once

#include "engine/engine.h"

class Gadget;

// A lower row's own names that a higher row's classes share: a nested type, an enumerator and a function. A comment
// may name the Gadget of the high row, and so may a string, "Gadget".
enum class Kind { Plain, Widget };

class Low {
 public:
  struct Widget {};
  Kind kind = Kind::Widget;
  int Gadget() const;
  const char* name = "Gadget";
  Platform* platform = nullptr;
  // Defined a row higher.
  int Count() const;
};

void Show(const Gadget& gadget);
