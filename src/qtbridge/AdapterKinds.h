/*
 * Lets makeAdapter choose an adapter by the control's kind string while the concrete adapter
 * classes stay hidden behind ControlAdapter. The caller owns what a factory returns and calls
 * build() on it to get the widget under its parent.
 */
#pragma once
// Factories of the adapters of each control kind (used by makeAdapter).

#include "qtbridge/Adapters.h"

#include <memory>

namespace zirta::qt {

// The adapter base keeps a reference to the bridge and a pointer to the control: the bridge must
// outlive the adapter, and detach() must come before the control is destroyed.
std::unique_ptr<ControlAdapter> makeLabelAdapter(Bridge& bridge, ui::Control& c);
std::unique_ptr<ControlAdapter> makeTextBoxAdapter(Bridge& bridge, ui::Control& c);
std::unique_ptr<ControlAdapter> makeButtonAdapter(Bridge& bridge, ui::Control& c);
std::unique_ptr<ControlAdapter> makeOptionAdapter(Bridge& bridge, ui::Control& c);
std::unique_ptr<ControlAdapter> makeCheckAdapter(Bridge& bridge, ui::Control& c);
// Serves two kinds, ListBox and FileListBox.
std::unique_ptr<ControlAdapter> makeListAdapter(Bridge& bridge, ui::Control& c);
std::unique_ptr<ControlAdapter> makeFrameAdapter(Bridge& bridge, ui::Control& c);
std::unique_ptr<ControlAdapter> makePictureAdapter(Bridge& bridge, ui::Control& c);
std::unique_ptr<ControlAdapter> makeImageAdapter(Bridge& bridge, ui::Control& c);
std::unique_ptr<ControlAdapter> makeLineAdapter(Bridge& bridge, ui::Control& c);
std::unique_ptr<ControlAdapter> makeShapeAdapter(Bridge& bridge, ui::Control& c);
std::unique_ptr<ControlAdapter> makeToolbarAdapter(Bridge& bridge, ui::Control& c);
std::unique_ptr<ControlAdapter> makeDriveAdapter(Bridge& bridge, ui::Control& c);
std::unique_ptr<ControlAdapter> makeDirAdapter(Bridge& bridge, ui::Control& c);
std::unique_ptr<ControlAdapter> makeGridAdapter(Bridge& bridge, ui::Control& c);
std::unique_ptr<ControlAdapter> makeRichTextAdapter(Bridge& bridge, ui::Control& c);
std::unique_ptr<ControlAdapter> makeChartAdapter(Bridge& bridge, ui::Control& c);
// A control kind the bridge does not know: its shown text in a box.
std::unique_ptr<ControlAdapter> makePlaceholderAdapter(Bridge& bridge, ui::Control& c);

} // namespace zirta::qt
