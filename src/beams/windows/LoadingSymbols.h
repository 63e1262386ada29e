#pragma once
// The symbols of the beam loading drawings live in BeamLoadSymbols.h (namespace loading).
#include "beams/windows/BeamLoadSymbols.h"
