/*
 * Defines Low::Gadget, in a source that also includes the high row.
 */
#include "low/low.h"

#include "high/high.h"

int Low::Gadget() const { return 1; }
