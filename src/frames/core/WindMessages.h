#pragma once

// Messages of the wind module: every input check of the wind-force calculation, the two questions on
// the NBR-6123 minimum factors, the refusals of the drag-coefficient charts and of the floor system,
// and the two refusals of the panel-data button. Each is one WindMessage value (which check, its exact
// text, the message-box style and the control of the module window that receives the focus). The
// window shows them; the core never touches a window.

#include <string_view>

#include "shared/Messages.h"

namespace zirta::frames {

using namespace shared::messagecodes;

enum class WindCheck {
  // The run, in the order it checks.
  NoPanels,               // n <= 0
  PanelDataOutdated,      // n differs from the data rows of the panel grid
  FacadeANotPositive,
  FacadeBNotPositive,
  HeightNotPositive,
  PanelStiffnessZero,     // K <= 0 in a panel row
  PanelAngleAbove90,      // alpha > 90 degrees
  FloorLevelNotPositive,  // Z <= 0
  LowerStoreyNotPositive, // hi <= 0
  UpperStoreyNotPositive, // hs <= 0
  LowerStoreyAboveFloor,  // hi > Z
  BasicSpeedNotPositive,  // Vo <= 0
  WindAngleAbove360,
  S1NotPositive,
  S1BelowMinimum,         // question, S1 < 0.9
  S3NotPositive,
  S3BelowMinimum,         // question, S3 < 0.83
  NoCategory,
  NoBuildingClass,
  // Drag coefficients.
  ChartRatioPlan,         // l1/l2 outside the chart
  ChartRatioHeight,       // h/l1 outside the chart
  TypedCoefficientZero,
  // The floor system.
  SingularFloor,
  ResultTooLarge,         // a result that is not finite (heights or speeds of hundreds of digits)
  // The panel-data button of the module window.
  PanelCountBelowOne,     // n < 1
  PanelCountAbove50,      // n > 50
};

// A question's focus is the focus on Yes.
using WindMessage = shared::Message<WindCheck>;

std::string_view windMessageText(WindCheck id);
// "Text1" to "Text4" of the module window, "Command8" (panel data), "Command4" (wind data) or "".
std::string_view windMessageFocus(WindCheck id);
WindMessage makeWindMessage(WindCheck id);

}  // namespace zirta::frames
