#pragma once
// Pieces shared by the slab module windows: showing the messages of a calculation, filtering keys,
// and the look of their boxes, labels and titles.

#include <string>
#include <string_view>

#include "app/FormParts.h"
#include "app/ModuleWindow.h"
#include "app/ResultStaging.h"
#include "slabs/core/SlabMessages.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs::slabwindow {

// The messages of a calculation, shown by the program's one path: focusNamed, showMessage (one box,
// its answer), showStops (the stops of a calculate button in order, with an optional `before` run just
// before each box; the stop that ends the calculation, or nullptr).
using app::focusNamed;
using app::showMessage;
using app::showStops;
// The look of boxes, labels and sketches shared by every module window (app/FormParts.h): the key
// filter, the title line, input and result boxes, captions, the gamma of a coefficient, sketch labels
// and lines.
using app::fieldLabel;
using app::filterKey;
using app::gammaLabel;
using app::inputBox;
using app::resultBox;
using app::sketchLabel;
using app::sketchLine;
using app::titleLabel;
// A bar of a sketch: a filled circle 120 twips across centred at x, y.
inline void sketchBar(ui::Shape& shape, double x, double y) { app::sketchBar(shape, x, y, 120); }

// A result window laid out anew for each calculation: the keys start at its first result, top left
// (its first Tab stop), once the frames of the case are on show, an action staged after theirs.
inline void focusFirstResult(app::EscritaDeResultados& escrita, ui::Form& w)
{
    escrita.acao([&w] {
        if (ui::Control* first = w.firstTabStop())
            first->setFocus();
    });
}

}  // namespace zirta::slabs::slabwindow
