#pragma once
// The items of the five material lists. The start-up dialog and the main window's hidden lists
// are filled from here, so that a selected index means the same item in both.

#include "toolkit/Controls.h"

#include <span>

namespace zirta::app {

// fck (MPa): twelve strengths, with no 65, 75 or 85.
inline constexpr const char* kItensFck[] = {"20", "25", "30", "35", "40", "45",
                                            "50", "55", "60", "70", "80", "90"};
// Steel classes (fyk 500 and 600 MPa).
inline constexpr const char* kItensAco[] = {"CA-50", "CA-60"};
// Standards for the concrete secant modulus and for the steel modulus.
inline constexpr const char* kItensNorma[] = {"NBR-6118", "CEB/90"};

// Fills the lists List1 to List5 (fck, steel of stirrups and slabs, steel of the other bars,
// formula of the concrete modulus, standard of the steel modulus) with their items, in order.
inline void preencheListasDeMateriais(ui::ListBox& List1, ui::ListBox& List2, ui::ListBox& List3,
                                      ui::ListBox& List4, ui::ListBox& List5)
{
    const auto preenche = [](ui::ListBox& list, std::span<const char* const> itens) {
        for (const char* i : itens)
            list.addItem(i);
    };
    preenche(List1, kItensFck);
    preenche(List2, kItensAco);
    preenche(List3, kItensAco);
    preenche(List4, kItensNorma);
    preenche(List5, kItensNorma);
}

} // namespace zirta::app
