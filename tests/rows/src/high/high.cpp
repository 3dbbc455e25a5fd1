#include "high/high.h"

// What the low row declares, defined here: the low row would reach this row through them.
int Low::Count() const { return 2; }

void Show(const Gadget&) {}

// This row's own.
int Widgets() { return 0; }
