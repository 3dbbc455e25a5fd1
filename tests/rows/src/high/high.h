/*
 * Defines this row's own types, one of them derived from Low.
 */
#pragma once

#include "low/low.h"

class Gadget {};
class Widget final : public Low {};

int Widgets();
