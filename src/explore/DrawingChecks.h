#pragma once
// What a picture or a printed page may never hold: an operation at a place that is not finite (a
// value beyond the range of numbers, a scale that overflowed: the picture comes out blank or
// without its lines), or a text that does not lie whole on its surface (a label or a report line
// whose digits run past the picture's or the page's edge). Drawings move their labels inwards to
// stand whole (ui::printLabel), and report lines are laid out for the page, so either is a finding,
// unless what passes the right edge is a long text the user typed itself (a title, a cell typed
// past its box): the program prints the user's text as it stands, but nothing of its own may go
// past the edge beside it. Nor may two texts lie on one spot (two end moments printed at one
// floor): drawings keep their labels apart (ui::LabelsApart), and a report's lines follow one another.
// Nor may a line of a drawing run through the figures of a value (a shear's jump line over its minus
// sign): a drawing's values stand on knock-outs (ui::printLabel), which hide the lines beneath them.
// Nor may a value hide a mark of its drawing or stand against a line's end (a support's dot, a
// diagram's peak, a tick, an arrow's tail before the figures), nor with a line that runs on beneath
// it or ending a blank before it, from a third of the way down its first figure to its baseline
// (read as a minus sign, `ui::minusBand`): drawings keep
// their values clear of their marks and of such lines (ui::LabelsApart, ui::marksUnderValues).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/Canvas.h"

namespace zirta::ui {
class Application;
class TextMetrics;
}

namespace zirta::explore {

// A piece of a drawn text, [first, second) in bytes.
using TextSpan = std::pair<std::size_t, std::size_t>;
// The pieces of a drawn text that are a long text the user typed or a file of the user's gave.
using UserSpans = std::function<std::vector<TextSpan>(const std::string& text)>;

// The first fault of one image (`where` names it: "Form24h.Picture1", "printed page 2"), or nullopt.
std::optional<std::string> badImage(const ui::CanvasImage& image, const ui::TextMetrics& metrics,
                                    const std::string& where, const UserSpans& user);

// The first fault of the pictures of the visible windows, in front-to-back order.
std::optional<std::string> badPictures(ui::Application& app, const UserSpans& user);

} // namespace zirta::explore
