// Every place a calculation writes a result in holds the widest text its quantity takes in a real
// structure, and none holds one thirty digits longer (docs/decisions.md, "Texts that stand whole",
// "Result widths"). The places are not listed here: they are those the windows stage (app::
// EscritaDeResultados), gathered by running every scenario file of the program with the staging
// observed, so that a place a window writes is a place this test holds. Each is measured by the
// program's own measure against the table of realistic extremes that the layout test holds on
// screen.
#include "app/RealisticResults.h"
#include "app/ResultStaging.h"
#include "scenario/Runner.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zirta {
namespace {

namespace fs = std::filesystem;

std::string lugar(const app::LugarResultado& l)
{
    std::string s = l.controle->form().name() + "." + l.controle->name();
    if (l.coluna >= 0)
        s += ":" + std::to_string(l.coluna);
    return s;
}

const char* nome(app::Grandeza g)
{
    using app::Grandeza;
    switch (g) {
    case Grandeza::Esforco: return "force";
    case Grandeza::EsforcoPortico: return "frame force";
    case Grandeza::Laje: return "slab";
    case Grandeza::Medida: return "measure";
    case Grandeza::Deslocamento: return "displacement";
    case Grandeza::Contagem: return "count";
    case Grandeza::Comprimento: return "length";
    case Grandeza::Diametro: return "diameter";
    case Grandeza::Rigidez: return "stiffness";
    case Grandeza::Inercia: return "inertia";
    case Grandeza::CargaTotal: return "total load";
    case Grandeza::Eco: return "echo";
    case Grandeza::Texto: return "caption";
    }
    return "?";
}

struct Visto {
    std::set<std::string> grandezas;
    std::set<std::string> achados;
};

// The places staged by every scenario file, each measured against its quantity's extremes.
const std::map<std::string, Visto>& lugaresEncenados()
{
    static const std::map<std::string, Visto> vistos = [] {
        std::map<std::string, Visto> v;
        app::EscritaDeResultados::observa([&](const app::LugarResultado& l) {
            Visto& visto = v[lugar(l)];
            visto.grandezas.insert(nome(l.grandeza));
            const std::string largo = realistic::widest(l.grandeza, l.texto);
            if (!app::cabe(l, largo))
                visto.achados.insert("does not hold the " + std::string(nome(l.grandeza)) + " \"" + largo + "\"");
            // Thirty digits more than the widest realistic text is no result of a real structure:
            // refused where the window chose the place's width. A box written in full holds any
            // text a report line prints after its caption, but not a number of 100 digits (a load
            // of 1E+100 read from a file); the user's own echoed text, whatever its length. A
            // caption of the program's own has no absurd form.
            const auto* caixa = dynamic_cast<const ui::TextBox*>(l.controle);
            if (l.grandeza == app::Grandeza::Texto)
                return;
            const bool eco = l.grandeza == app::Grandeza::Eco;
            const std::string absurdo =
                eco ? std::string(300, '7') : caixa && caixa->writtenInFull() ? "1" + std::string(100, '0')
                                                                               : largo + std::string(30, '9');
            if (app::cabe(l, absurdo) != eco)
                visto.achados.insert(std::string(eco ? "refuses" : "holds") + " \"" + absurdo + "\"");
        });
        std::vector<std::string> arquivos;
        for (const auto& e : fs::recursive_directory_iterator(fs::path(ZIRTA_SOURCE_DIR) / "tests" / "scenarios"))
            if (e.is_regular_file() && e.path().extension() == ".scn")
                arquivos.push_back(e.path().string());
        std::sort(arquivos.begin(), arquivos.end());
        scenario::Runner runner;
        std::ostringstream saida;
        for (const std::string& f : arquivos)
            runner.runFile(f, saida);
        app::EscritaDeResultados::observa({});
        return v;
    }();
    return vistos;
}

TEST(ResultRoom, EveryStagedPlaceHoldsTheWidestRealisticResultOfItsQuantityAndNoAbsurdOne)
{
    std::string achados;
    for (const auto& [onde, visto] : lugaresEncenados())
        for (const std::string& a : visto.achados)
            achados += onde + " " + a + "\n";
    EXPECT_TRUE(achados.empty()) << achados;
}

// The scenarios reach the result windows of every module that writes results, those of the torsion,
// free-edge and circular slabs included: a window whose results no scenario calculates would escape
// the test above.
TEST(ResultRoom, TheScenariosStageTheResultsOfEveryModule)
{
    std::set<std::string> janelas;
    for (const auto& [onde, visto] : lugaresEncenados())
        janelas.insert(onde.substr(0, onde.find('.')));
    for (const char* janela :
         {"Form5",  "Form6b", "Form7",  "Form8",   "Form8b",  "Form9",   "Form10",  "Form10b", "Form10c", "Form11",
          "Form12",  "Form12d", "Form36", "Form37", "Form38",
          "Form13", "Form13e", "Form14", "Form14c", "Form15",  "Form16",  "Form18",  "Form19", "Form20",  "Form21",
          "Form22b", "Form22c", "Form22d", "Form23b", "Form24b", "Form24c", "Form24e", "Form24f", "Form25", "Form30",
          "Form31",  "Form32",  "Form33",  "Form33e", "Form34d", "Form34e", "Form35c", "Form39c", "Form40c"})
        EXPECT_TRUE(janelas.count(janela)) << janela << " has no staged result in any scenario";
}

// A drawing button tries its drawing through the staging, as a calculation measures its results:
// one that tried its drawing on its own would keep a refusal path of its own. The captions a window
// writes into a result grid are staged and measured with its values.
TEST(ResultRoom, DrawingsAndGridCaptionsAreStagedWithTheResults)
{
    const auto& vistos = lugaresEncenados();
    const char* const lugares[] = {
        "Form24h.Picture1", // the polygonal slab's outline
        "Form30d.Picture1", // the frame stiffness drawing
        "Form33f.Picture1", // the plane frame's geometry
        "Form33g.Picture1", // the plane frame's horizontal loads and their slice
        "Form40d.Picture1", // the flat slab's colour maps
        "Form24f.Grade2:0", // "máximo", "mínimo", "no centro"
    };
    for (const char* onde : lugares) {
        const auto v = vistos.find(onde);
        if (v == vistos.end()) {
            ADD_FAILURE() << onde << " is staged in no scenario";
            continue;
        }
        EXPECT_EQ(v->second.grandezas, std::set<std::string>{"caption"}) << onde;
    }
}

} // namespace
} // namespace zirta
