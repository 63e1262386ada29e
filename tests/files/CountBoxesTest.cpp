// The count boxes of every module, written out as a user reads the windows: the boxes that take a
// number of things (layers, bars, loads, spans, supports, column lines, beam levels, segments,
// panels, vertices, columns) and so take digits only. A data file's reader gives a count box digits
// only (a "3," or "-3" edited into the file is damage) and the data-file tests try those texts in
// the boxes that declare themselves counts: a count box that forgot its declaration
// (app::caixaDeContagem, ui::TextBox::digitsOnly) would leave both blind. Every text box of every
// window as it opens is checked: one listed here declares itself a count and its key filter lets
// digits only through; one not listed does neither.
#include "program/EveryWindow.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace zirta::files::testing {
namespace {

const std::map<std::string, std::set<std::string>>& contagens()
{
    static const std::map<std::string, std::set<std::string>> kContagens{
        // Beam bending: the section check's layers of bars, "Número de camadas: n=".
        {"Form9", {"Text6"}},
        {"Form11", {"Text8"}},
        // Column sections: the layers of bars of the rectangle and the box, "n=" ...
        {"Form12", {"Text7"}},
        {"Form12d", {"Text7"}},
        {"Form13", {"Text7"}},
        {"Form13e", {"Text7"}},
        // ... and the bars of the circle and the annulus, "Número de barras: n=".
        {"Form14", {"Text6"}},
        {"Form14c", {"Text6"}},
        {"Form15", {"Text6"}},
        {"Form25", {"Text6"}},
        // Oblique bending: "Número de vértices da seção=", "Número de barras de aço=".
        {"Form16", {"Text4", "Text5"}},
        // Polygonal slab: "Número de vértices da poligonal =".
        {"Form24f", {"Text6"}},
        // Frame stiffness: "Número de pilares:  p=", "Número de vigas: v=".
        {"Form30", {"Text3", "Text4"}},
        // Variable-section column: "Número de segmentos: n=".
        {"Form31", {"Text3"}},
        // Wind on bracing panels: "Número de painéis:" "n =".
        {"Form32", {"Text1"}},
        // Plane frame: "Número de pilares:  p=", "Número de vigas: v=".
        {"Form33", {"Text3", "Text4"}},
        // Continuous beam: "Número de vãos =", "Número de apoios =", the loaded nodes "Diretamente nos
        // nós =", the loads on the members "Aplicadas nas barras =", "Número de segmentos =".
        {"Form34", {"Text3", "Text4", "Text5", "Text6", "Text7"}},
        // Serviceability: "Número de cargas uniformes =", "Número de cargas concentradas =".
        {"Form39", {"Text6", "Text7"}},
        // Flat slab: "Número de pilares internos n =".
        {"Form40", {"Text7"}},
    };
    return kContagens;
}

// The report window's number of copies takes digits only too, but belongs to no module: no data
// file holds it.
const std::set<std::string> kForaDosModulos{"FormImprimir.Text1"};

TEST(CountBoxes, EveryModuleDeclaresTheCountsWrittenHereAndNoOther)
{
    std::set<std::string> vistas;
    for (const std::string& nome : program::testing::everyWindow()) {
        program::testing::FreshProgram app;
        ui::Form& f = app.load(nome);
        const auto lista = contagens().find(nome);
        for (ui::Control* c : f.controls()) {
            auto* caixa = dynamic_cast<ui::TextBox*>(c);
            if (!caixa || kForaDosModulos.count(c->path()))
                continue;
            const bool listada = lista != contagens().end() && lista->second.count(c->name());
            if (listada)
                vistas.insert(c->path());
            EXPECT_EQ(caixa->digitsOnly(), listada)
                << c->path() << (listada ? " is a count: it must declare itself one (app::caixaDeContagem)"
                                         : " declares itself a count box: write it here if it is one");
            int virgula = ',', ponto = '.', menos = '-', digito = '5';
            for (int* k : {&virgula, &ponto, &menos, &digito})
                caixa->KeyPress(*k);
            const bool soDigitos = virgula == 0 && ponto == 0 && menos == 0 && digito == '5';
            EXPECT_EQ(soDigitos, listada) << c->path() << (listada ? " is a count: digits only" : " takes digits only");
        }
    }
    for (const auto& [janela, caixas] : contagens())
        for (const std::string& caixa : caixas) {
            EXPECT_TRUE(vistas.count(janela + "." + caixa)) << janela << "." << caixa << " is no text box of a window";
        }
}

} // namespace
} // namespace zirta::files::testing
