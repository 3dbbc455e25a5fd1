// The game's look as a kit. Every maker has the form `skin::Thing(parent, "nodeName", {options})`, and its options
// come in one order: .at, .size, .anchor, .tone, then what it shows. `at` is where the thing's centre stands, measured
// from the `anchor` point of its parent, with y up. `text` is shown as it is; `key` is looked up in the text table.
#pragma once

#include "skin/buttons.h"
#include "skin/effects.h"
#include "skin/gauges.h"
#include "skin/inputs.h"
#include "skin/motions.h"
#include "skin/palette.h"
#include "skin/panels.h"
#include "skin/pictures.h"
#include "skin/texts.h"
