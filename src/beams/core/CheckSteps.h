#pragma once

// Helpers shared by the check sequences of the beam-bending cores (internal to the cores).

#include "beams/core/Messages.h"
#include "shared/MaterialChecks.h"

namespace zirta::beams::steps {

// Builds a check list step by step (ask, stop, end).
using Steps = shared::CheckSteps<CheckId>;

// Steel grades CA-50 and CA-60; moduli of NBR-6118 and CEB/90.
using shared::unusualEs;
using shared::unusualFyk;
// Narrowest beam or web admitted by NBR-6118 without a question, cm.
inline constexpr double kMinimumWidth = 12;

}  // namespace zirta::beams::steps
