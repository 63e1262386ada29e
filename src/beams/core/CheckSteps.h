#pragma once

// Helpers shared by the check sequences of the beam-bending cores (internal to the cores).

#include <string>
#include <utility>

#include "beams/core/Messages.h"

namespace zirta::beams::steps {

// Builds a check list step by step: ask() records a question and goes on; stop() and end() record the
// exclamation that ends the calculation.
class Steps {
 public:
  CheckList list;
  bool stop(CheckId id, std::string focus = {}) {
    list.stops.push_back(makeMessage(id, std::move(focus)));
    return true;
  }
  CheckList end(CheckId id, std::string focus = {}) {
    stop(id, std::move(focus));
    return list;
  }
  void ask(CheckId id, std::string focus) { list.stops.push_back(makeMessage(id, std::move(focus))); }
};

// Steel grades CA-50 and CA-60, compared exactly as typed.
inline bool unusualFyk(double fyk) { return fyk != 500 && fyk != 600; }
// Moduli of NBR-6118 (210 GPa) and CEB/90 (200 GPa).
inline bool unusualEs(double es) { return es != 200 && es != 210; }
// Narrowest beam or web admitted by NBR-6118 without a question, cm.
inline constexpr double kMinimumWidth = 12;

}  // namespace zirta::beams::steps
