// Adapters of the grid, the rich-text box, the chart and the drive, directory and file lists.

#include "qtbridge/AdapterKinds.h"

namespace zirta::qt {

std::unique_ptr<ControlAdapter> makeLateAdapter(Bridge&, ui::Control&) { return nullptr; }

} // namespace zirta::qt
