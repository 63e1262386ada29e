#pragma once

// The blank that the toolkit trims around a text it reads (internal to the toolkit).

namespace zirta::ui {

// A space or a tab: what a grid cell's number and a data file's field may stand between. A line
// end is not one of them (a field ends there).
inline bool isSpaceOrTab(char ch) { return ch == ' ' || ch == '\t'; }

} // namespace zirta::ui
