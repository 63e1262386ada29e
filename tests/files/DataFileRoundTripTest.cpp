// What "Salvar" writes, "Abrir" gives back: for every module with data files, a table of window
// states (worked examples, blank and extreme counts, every option) is saved, the module is started
// anew ("Novo", then the menu) and the file opened; every text, cell, list and option of the
// module's data windows must be as it was saved, and the file must not be refused. The same saved
// files, with a number beyond the range of numbers in one field, open and are refused at the button
// that meets the number.

#include "explore/DataFiles.h"
#include "files/DataFileState.h"
#include "scenario/Runner.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Grid.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zirta::files::testing {
namespace {

struct Estado {
    const char* nome;
    std::string passos; // scenario steps after the worked example, before "Salvar"
};

struct Modulo {
    const char* chave;  // the key of its files, also the module window
    const char* menu;   // the menu step that opens it
    std::string exemplo; // steps from the open module to a state that "Salvar" accepts
    std::vector<Estado> estados;
    // After the example: its counts raised in the module window, the data windows not laid out again.
    std::string contagens;
    // After those counts: "&CALCULAR" pressed, with the message that sends the user to the data.
    std::string calculo;
};

// Runs the example, the state's steps, "Salvar", "Novo", the menu again and "Abrir"; returns "" when
// the file opened without a message and the module's windows are as they were saved, else what
// went wrong.
std::string idaEVolta(const Modulo& m, const Estado& e)
{
    const std::string janela = m.chave;
    std::string texto = std::string("start\n") + m.menu + "\n" + m.exemplo + e.passos + "file save ida.zrt\n" +
                        "toolbar " + janela + " \"Salvar\"\n";
    const int linhaGravado = static_cast<int>(std::count(texto.begin(), texto.end(), '\n')) + 1;
    texto += "expect-no-msg\ntoolbar " + janela + " \"Novo\"\n" + m.menu + "\nfile open ida.zrt\ntoolbar " + janela +
             " \"Abrir\"\nexpect-no-msg\n";

    WindowTexts gravado;
    WindowTexts aberto;
    scenario::Runner runner;
    runner.steps().addSetup([&](scenario::Context& ctx) {
        ctx.addAfterStep([&, linhaGravado](scenario::Context& c, const scenario::Step& s) {
            // The line after "Salvar": the dialog has been answered and the file written.
            if (s.line == linhaGravado)
                gravado = estadoDoArquivo(c.app(), m.chave);
            return ui::Status::done();
        });
        ctx.addAtEnd([&](scenario::Context& c) {
            aberto = estadoDoArquivo(c.app(), m.chave);
            return ui::Status::done();
        });
    });
    std::ostringstream out;
    if (!runner.runText(texto, std::string(m.chave) + ".scn", out))
        return out.str();
    if (gravado.empty())
        return "nothing saved";
    return firstDifference(gravado, aberto).value_or("");
}

// A frame of two column lines and one level, calculated and its results seen (Ecs the start-up
// modulus, longer than the box takes by typing).
const char* const kPorticoPequeno = R"(clear Form33.Text3
type Form33.Text3 "2"
clear Form33.Text4
type Form33.Text4 "1"
click Form33.Command8
type Form33b.Grade1 "3"
cell Form33b.Grade2 1 1
type Form33b.Grade2 "1600"
cell Form33b.Grade2 1 2
type Form33b.Grade2 "200000"
cell Form33b.Grade2 2 1
type Form33b.Grade2 "1600"
cell Form33b.Grade2 2 2
type Form33b.Grade2 "200000"
click Form33b.Command2
click Form33.Command4
type Form33c.Grade1 "5"
cell Form33c.Grade2 1 1
type Form33c.Grade2 "1000"
cell Form33c.Grade2 1 2
type Form33c.Grade2 "200000"
click Form33c.Command2
click Form33.Command10
type Form33d.Grade1 "20"
type Form33d.Grade2 "150"
click Form33d.Command2
click Form33.Command1
click Form33i.Command2
click Form33.Command3
expect-no-msg
click Form33e.Command2
)";

// A beam of one span on two supports with a load on the bar, calculated.
const char* const kVigaContinua = R"(clear Form34.Text3
type Form34.Text3 "1"
clear Form34.Text4
type Form34.Text4 "2"
click Form34.Command8
key Form34b.Grade1 Delete
type Form34b.Grade1 "12"
key Form34b.Grade1 Right
type Form34b.Grade1 "50000"
cell Form34b.Grade2 1 1
type Form34b.Grade2 "1"
key Form34b.Grade2 Right
type Form34b.Grade2 "2"
cell Form34b.Grade2 2 1
type Form34b.Grade2 "2"
key Form34b.Grade2 Right
type Form34b.Grade2 "1"
click Form34b.Command2
type Form34.Text6 "1"
click Form34.Command4
type Form34c.Grade2 "1"
key Form34c.Grade2 Right
type Form34c.Grade2 "4"
key Form34c.Grade2 Right
type Form34c.Grade2 "-7.5"
click Form34c.Command2
click Form34.Command3
expect-no-msg
click Form34d.Command2
)";

// Three column lines and two levels, uniform load, calculated.
const char* const kRigidezPortico = R"(clear Form30.Text3
type Form30.Text3 "3"
clear Form30.Text4
type Form30.Text4 "2"
option Form30.Option2
click Form30.Command8
cell Form30b.Grade1 1 1
type Form30b.Grade1 "3.5"
click Form30b.Command4
cell Form30b.Grade2 1 1
type Form30b.Grade2 "1600"
key Form30b.Grade2 Right
type Form30b.Grade2 "213333"
click Form30b.Command5
click Form30b.Command5
click Form30b.Command2
click Form30.Command4
cell Form30c.Grade1 1 1
type Form30c.Grade1 "5,125"
click Form30c.Command3
cell Form30c.Grade2 1 1
type Form30c.Grade2 "1200"
key Form30c.Grade2 Right
type Form30c.Grade2 "360000"
click Form30c.Command1
click Form30c.Command2
click Form30.Command3
expect-no-msg
)";

// Four bracing panels of a 10 x 20 m building under a 40 m/s wind, calculated.
const char* const kVento = R"(type Form32.Text3 "20"
type Form32.Text4 "30"
click Form32.Command8
type Form32b.Grade1 "1000"
key Form32b.Grade1 Right
type Form32b.Grade1 "5"
key Form32b.Grade1 Right
type Form32b.Grade1 "0"
key Form32b.Grade1 Right
type Form32b.Grade1 "0"
cell Form32b.Grade1 2 1
type Form32b.Grade1 "1000"
key Form32b.Grade1 Right
type Form32b.Grade1 "5"
key Form32b.Grade1 Right
type Form32b.Grade1 "20"
key Form32b.Grade1 Right
type Form32b.Grade1 "0"
cell Form32b.Grade1 3 1
type Form32b.Grade1 "1000"
key Form32b.Grade1 Right
type Form32b.Grade1 "0"
key Form32b.Grade1 Right
type Form32b.Grade1 "10"
key Form32b.Grade1 Right
type Form32b.Grade1 "90"
cell Form32b.Grade1 4 1
type Form32b.Grade1 "1000"
key Form32b.Grade1 Right
type Form32b.Grade1 "10"
key Form32b.Grade1 Right
type Form32b.Grade1 "10"
key Form32b.Grade1 Right
type Form32b.Grade1 "90"
type Form32b.Text1 "10"
type Form32b.Text2 "3"
type Form32b.Text3 "3"
click Form32b.Command2
click Form32.Command4
type Form32c.Text1 "40"
type Form32c.Text2 "0"
type Form32c.Text3 "1"
type Form32c.Text4 "1"
select Form32c.List1 "2"
select Form32c.List2 "B"
click Form32c.Command2
click Form32.Command3
expect-no-msg
)";

// A 5 x 3 m flat slab without columns, calculated.
const char* const kLajeLisa = R"(type Form40.Text8 "5"
type Form40.Text9 "3"
click Form40.Command3
expect-no-msg
)";

// Five columns typed into the column window (the slab then calculated again).
const char* const kCincoPilares = R"(clear Form40.Text7
type Form40.Text7 "5"
click Form40.Command1
cell Form40b.Grade1 1 1
type Form40b.Grade1 "1"
cell Form40b.Grade1 1 2
type Form40b.Grade1 "1"
cell Form40b.Grade1 2 1
type Form40b.Grade1 "2"
cell Form40b.Grade1 2 2
type Form40b.Grade1 "2"
cell Form40b.Grade1 3 1
type Form40b.Grade1 "3"
cell Form40b.Grade1 3 2
type Form40b.Grade1 "2"
cell Form40b.Grade1 4 1
type Form40b.Grade1 "4"
cell Form40b.Grade1 4 2
type Form40b.Grade1 "1"
cell Form40b.Grade1 5 1
type Form40b.Grade1 "1"
cell Form40b.Grade1 5 2
type Form40b.Grade1 "2"
cell Form40b.Grade2 1 1
type Form40b.Grade2 "20"
cell Form40b.Grade2 1 2
type Form40b.Grade2 "25"
click Form40b.Command5
click Form40b.Command5
click Form40b.Command5
click Form40b.Command5
click Form40b.Command1
click Form40.Command3
expect-no-msg
)";

// A simply supported 4 m square on the coarse mesh, calculated.
const char* const kPoligonal = R"(select Form24f.List1 "Grossa"
clear Form24f.Text6
type Form24f.Text6 "4"
click Form24f.Command4
cell Form24g.Grade1 1 1
type Form24g.Grade1 "0"
cell Form24g.Grade1 1 2
type Form24g.Grade1 "0"
cell Form24g.Grade1 2 1
type Form24g.Grade1 "4"
cell Form24g.Grade1 2 2
type Form24g.Grade1 "0"
cell Form24g.Grade1 3 1
type Form24g.Grade1 "4"
cell Form24g.Grade1 3 2
type Form24g.Grade1 "4"
cell Form24g.Grade1 4 1
type Form24g.Grade1 "0"
cell Form24g.Grade1 4 2
type Form24g.Grade1 "4"
cell Form24g.Grade2 1 1
type Form24g.Grade2 "0"
cell Form24g.Grade2 2 1
type Form24g.Grade2 "0"
cell Form24g.Grade2 3 1
type Form24g.Grade2 "1"
cell Form24g.Grade2 4 1
type Form24g.Grade2 "0"
click Form24g.Command2
click Form24f.Command7
type Form24f.Text4 "5"
type Form24f.Text5 "2"
type Form24f.Text8 "1"
click Form24f.Command1
expect-no-msg
)";

// A 20 x 50 rectangle with six bars, designed.
const char* const kObliqua = R"(click Form16.Command3
type Form16b.Grade1 "0"
key Form16b.Grade1 Right
type Form16b.Grade1 "0"
key Form16b.Grade1 Down
type Form16b.Grade1 "0"
key Form16b.Grade1 Left
type Form16b.Grade1 "20"
key Form16b.Grade1 Down
type Form16b.Grade1 "20"
key Form16b.Grade1 Right
type Form16b.Grade1 "50"
key Form16b.Grade1 Down
type Form16b.Grade1 "50"
key Form16b.Grade1 Left
type Form16b.Grade1 "0"
type Form16b.Grade2 "4"
key Form16b.Grade2 Right
type Form16b.Grade2 "4"
key Form16b.Grade2 Down
type Form16b.Grade2 "4"
key Form16b.Grade2 Left
type Form16b.Grade2 "16"
key Form16b.Grade2 Down
type Form16b.Grade2 "4"
key Form16b.Grade2 Right
type Form16b.Grade2 "25"
key Form16b.Grade2 Down
type Form16b.Grade2 "25"
key Form16b.Grade2 Left
type Form16b.Grade2 "16"
key Form16b.Grade2 Down
type Form16b.Grade2 "4"
key Form16b.Grade2 Right
type Form16b.Grade2 "46"
key Form16b.Grade2 Down
type Form16b.Grade2 "46"
key Form16b.Grade2 Left
type Form16b.Grade2 "16"
click Form16b.Command2
clear Form16.Text1
type Form16.Text1 "25"
clear Form16.Text3
type Form16.Text3 "210"
type Form16.Text6 "1000"
type Form16.Text8 "50"
click Form16.Command4
expect-no-msg
)";

const std::vector<Modulo>& modulos()
{
    static const std::vector<Modulo> kModulos{
        {"Form33", R"(menu "Pilares" "Esforços devidos ao vento")", kPorticoPequeno,
         {
             {"calculado", ""},
             {"Ecs digitado", "clear Form33.Text2\ntype Form33.Text2 \"25000\"\n"},
             {"p em branco", "clear Form33.Text3\n"},
             {"v em branco", "clear Form33.Text4\n"},
             {"p e v zero", "clear Form33.Text3\ntype Form33.Text3 \"0\"\nclear Form33.Text4\ntype Form33.Text4 \"0\"\n"},
             {"p 1 e v 99 com painéis", "clear Form33.Text3\ntype Form33.Text3 \"1\"\nclear Form33.Text4\n"
                                        "type Form33.Text4 \"99\"\nclick Form33.Command1\nclick Form33i.Command2\n"},
             {"p 99 e v 99 com painéis", "clear Form33.Text3\ntype Form33.Text3 \"99\"\nclear Form33.Text4\n"
                                         "type Form33.Text4 \"99\"\nclick Form33.Command1\nclick Form33i.Command2\n"},
             {"P-delta, alvenaria selecionada",
              "click Form33.Command10\noption Form33d.Option1\nclick Form33d.Command2\nclick Form33.Command1\n"
              "option Form33i.Option2\noption Form33i.Option3\ncell Form33i.Grade1 1 2\ntype Form33i.Grade1 \"1\"\n"
              "clear Form33i.Text1\ntype Form33i.Text1 \"2000\"\ntype Form33i.Text2 \"4\"\nclear Form33i.Text4\n"
              "type Form33i.Text4 \"14\"\nselect Form33i.List1 \"3,5 a 7,0\"\nclick Form33i.Command2\n"},
             {"alvenaria sem seleção", "click Form33.Command1\noption Form33i.Option2\noption Form33i.Option4\n"
                                       "click Form33i.Command2\n"},
         },
         "clear Form33.Text3\ntype Form33.Text3 \"3\"\nclear Form33.Text4\ntype Form33.Text4 \"2\"\n",
         "click Form33.Command3\nexpect-msg \"Atualize os dados dos pilares.\"\n"},
        {"Form34", R"(menu "Vigas" "Esforços")", kVigaContinua,
         {
             {"calculada", ""},
             {"vãos em branco", "clear Form34.Text3\n"},
             {"cargas em branco", "clear Form34.Text5\nclear Form34.Text6\nclear Form34.Text7\n"},
             {"99 vãos e 50 cargas nodais",
              "clear Form34.Text3\ntype Form34.Text3 \"99\"\nclear Form34.Text5\ntype Form34.Text5 \"50\"\n"
              "click Form34.Command4\nclick Form34c.Command2\n"},
             {"20 cargas nas barras e 40 segmentos",
              "clear Form34.Text6\ntype Form34.Text6 \"20\"\nclear Form34.Text7\ntype Form34.Text7 \"40\"\n"
              "click Form34.Command4\nclick Form34c.Command2\n"},
             {"momentos iniciais", "click Form34.Command12\ntype Form34f.Grade1 \"3\"\nclick Form34f.Command2\n"},
         },
         "clear Form34.Text3\ntype Form34.Text3 \"2\"\nclear Form34.Text5\ntype Form34.Text5 \"2\"\n",
         "click Form34.Command3\nexpect-msg \"Atualize os dados da viga.\"\n"},
        {"Form30", R"(menu "Pilares" "Rigidez equivalente de pórticos")", kRigidezPortico,
         {
             {"calculado", ""},
             {"andares em branco", "clear Form30.Text3\n"},
             {"pilares em branco", "clear Form30.Text4\n"},
             {"carga concentrada", "option Form30.Option1\n"},
             {"contagens 99", "clear Form30.Text3\ntype Form30.Text3 \"99\"\nclear Form30.Text4\ntype Form30.Text4 \"99\"\n"},
         },
         "clear Form30.Text3\ntype Form30.Text3 \"4\"\nclear Form30.Text4\ntype Form30.Text4 \"3\"\n",
         "click Form30.Command3\nexpect-msg \"Atualize os dados dos pilares.\"\n"},
        {"Form32", R"(menu "Pilares" "Força no contraventamento")", kVento,
         {
             {"calculado", ""},
             {"painéis em branco", "clear Form32.Text1\n"},
             {"coeficiente de arrasto dado", "click Form32.Command4\noption Form32c.Option3\nclick Form32c.Command2\n"},
             {"segunda opção", "click Form32.Command4\noption Form32c.Option2\nclick Form32c.Command2\n"},
             {"outras listas", "click Form32.Command4\nselect Form32c.List1 \"5\"\nselect Form32c.List2 \"C\"\n"
                               "click Form32c.Command2\n"},
             {"50 painéis", "clear Form32.Text1\ntype Form32.Text1 \"50\"\nclick Form32.Command8\nclick Form32b.Command2\n"},
         },
         "clear Form32.Text1\ntype Form32.Text1 \"6\"\n",
         "click Form32.Command3\nexpect-msg \"Atualize os dados dos painéis.\"\n"},
        {"Form40", R"(menu "Lajes maciças" "Lajes lisas" "Com vigas de borda")", kLajeLisa,
         {
             {"calculada", ""},
             {"cinco pilares", kCincoPilares},
             {"cinco pilares, número em branco", std::string(kCincoPilares) + "clear Form40.Text7\n"},
             {"cinco pilares, número 99", std::string(kCincoPilares) + "clear Form40.Text7\ntype Form40.Text7 \"99\"\n"},
             {"seção copiada de cinco dígitos",
              std::string(kCincoPilares) + "click Form40.Command1\ncell Form40b.Grade2 4 1\nkey Form40b.Grade2 Delete\n"
                                           "type Form40b.Grade2 \"12345\"\nclick Form40b.Command5\nclick Form40b.Command3\n"},
             {"40 pilares por digitar", "clear Form40.Text7\ntype Form40.Text7 \"40\"\nclick Form40.Command1\n"
                                        "click Form40b.Command3\n"},
         },
         "clear Form40.Text7\ntype Form40.Text7 \"3\"\n",
         "click Form40.Command3\nexpect-msg \"Você alterou o número de pilares. Clique no botão 'Dados dos pilares' para atualização dos dados.\"\n"},
        {"Form24f", R"(menu "Lajes maciças" "Lajes poligonais")", kPoligonal,
         {
             {"calculada", ""},
             {"vértices em branco", "clear Form24f.Text6\n"},
             {"malha média", "select Form24f.List1 \"Média\"\n"},
             {"malha fina", "select Form24f.List1 \"Fina\"\n"},
             {"malha refinada", "select Form24f.List1 \"Refinar mais\"\n"},
             {"29 vértices", "clear Form24f.Text6\ntype Form24f.Text6 \"29\"\nclick Form24f.Command4\nclick Form24g.Command2\n"},
             {"tipo de lado longo", "click Form24f.Command4\ncell Form24g.Grade2 1 1\ntype Form24g.Grade2 \"000000000\"\n"
                                    "click Form24g.Command2\n"},
         },
         "clear Form24f.Text6\ntype Form24f.Text6 \"5\"\n",
         "click Form24f.Command1\nexpect-msg \"Atualize as coordenadas dos vértices da poligonal.\"\n"},
        {"Form16", R"(menu "Pilares" "Flexo-compressão" "Oblíqua" "Seções simétricas")", kObliqua,
         {
             {"dimensionada", ""},
             {"vértices em branco", "clear Form16.Text4\n"},
             {"barras em branco", "clear Form16.Text5\n"},
             {"299 vértices e 299 barras", "clear Form16.Text4\ntype Form16.Text4 \"299\"\nclear Form16.Text5\n"
                                           "type Form16.Text5 \"299\"\nclick Form16.Command3\nclick Form16b.Command2\n"},
         },
         "clear Form16.Text4\ntype Form16.Text4 \"5\"\nclear Form16.Text5\ntype Form16.Text5 \"8\"\n",
         "click Form16.Command4\nexpect-msg \"Atualize as coordenadas dos vértices da seção.\"\n"},
    };
    return kModulos;
}

TEST(DataFileRoundTrip, EverySavedStateOpensBackAsItWas)
{
    for (const Modulo& m : modulos())
        for (const Estado& e : m.estados)
            EXPECT_EQ(idaEVolta(m, e), "") << m.chave << ", " << e.nome;
}

std::string botao(const Modulo& m, const char* chave)
{
    return std::string("toolbar ") + m.chave + " \"" + chave + "\"\n";
}

// The other ways that load or lay out the data windows, each taken after the example with its counts
// raised in the module window (the data windows not laid out for them): the report, the
// calculation, the module started anew, the toolbar's dialogs and help.
struct Caminho {
    const char* nome;
    std::string (*passos)(const Modulo&);
};

const Caminho kCaminhos[] = {
    {"contagens mudadas", [](const Modulo&) { return std::string(); }},
    {"relatório visto",
     [](const Modulo& m) {
         return botao(m, "Imprimir") + "click FormImprimir.Command1\nclick FormImprimir.Command6\nclick FormImprimir.Command3\n";
     }},
    {"relatório impresso",
     [](const Modulo& m) { return botao(m, "Imprimir") + "click FormImprimir.Command2\nclick FormImprimir.Command3\n"; }},
    {"cálculo", [](const Modulo& m) { return m.calculo; }},
    {"Início e o módulo de novo",
     [](const Modulo& m) {
         return botao(m, "Início") + "click FormAviso.Command1\n" + m.menu + "\n" + m.exemplo + m.contagens;
     }},
    {"Novo e o módulo de novo",
     [](const Modulo& m) { return botao(m, "Novo") + m.menu + "\n" + m.exemplo + m.contagens; }},
    {"ajuda aberta", [](const Modulo& m) { return botao(m, "Ajuda"); }},
    {"Abrir cancelado", [](const Modulo& m) { return botao(m, "Abrir") + "click FormAbrir.Command2\n"; }},
    {"Salvar cancelado", [](const Modulo& m) { return botao(m, "Salvar") + "click FormSalvar.Command2\n"; }},
};

TEST(DataFileRoundTrip, StatesReachedByTheOtherPathsOpenBack)
{
    for (const Modulo& m : modulos())
        for (const Caminho& c : kCaminhos)
            EXPECT_EQ(idaEVolta(m, {c.nome, m.contagens + c.passos(m)}), "") << m.chave << ", " << c.nome;
}

TEST(DataFileRoundTrip, EveryModuleWithDataFilesIsCovered)
{
    for (const JanelasDoArquivo& j : modulosComArquivo()) {
        const bool coberto = std::any_of(modulos().begin(), modulos().end(),
                                         [&](const Modulo& m) { return j.chave == m.chave; });
        EXPECT_TRUE(coberto) << j.chave;
    }
}


// ---------------------------------------------------------------------------------------------
// Numbers beyond the range of numbers in a file. A file edited by hand may hold, in any number field,
// "1E+309" or "-1E+309" (read as infinities), "1E+308" (finite, but ten of it overflow) or "4.9E-324".
// Each module's saved files (the worked example and its states) are written back with one field so
// changed at a time, opened (a text field opens without a message; a count or a choice that is not
// whole is refused as damage), and then every button of the module a user can press is pressed,
// data windows, drawings, "&CALCULAR", results, diagrams and the report included. Nothing may write a
// number that is not finite, show "Inf" or "NaN", or draw at a place that is not finite: the button
// that meets such a value refuses it with the module's message.

bool numerico(const std::string& t)
{
    return t.find_first_of("0123456789") != std::string::npos && t.find_first_not_of("0123456789.-+ ") == std::string::npos;
}

// The file "Salvar" writes after the example and `passos`.
std::string arquivoGravado(const Modulo& m, const std::string& passos)
{
    const std::string texto = std::string("start\n") + m.menu + "\n" + m.exemplo + passos + "file save ida.zrt\n" +
                              "toolbar " + m.chave + " \"Salvar\"\nexpect-no-msg\n";
    std::string bytes;
    scenario::Runner runner;
    runner.steps().addSetup([&](scenario::Context& ctx) {
        ctx.addAtEnd([&](scenario::Context& c) {
            std::ifstream in(c.workDir() / "ida.zrt", std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
            return ui::Status::done();
        });
    });
    std::ostringstream out;
    runner.runText(texto, "grava.scn", out);
    return bytes;
}

// A place of a drawing that is not finite: the picture comes out empty or without its lines.
std::optional<std::string> lugarNaoFinito(ui::Application& app)
{
    for (ui::Form* f : app.forms())
        for (ui::Control* c : f->controls())
            if (auto* p = dynamic_cast<ui::PictureBox*>(c))
                for (const ui::DrawOp& op : p->canvas().ops())
                    for (double v : {op.x1, op.y1, op.x2, op.y2, op.radius})
                        if (!std::isfinite(v))
                            return c->path() + " draws at a place that is not finite";
    return std::nullopt;
}

// "Inf" or "NaN" as a word in a box, cell or label of a visible window (labels the module wrote, not
// its captions: `fixos` holds the labels as the file left them).
std::optional<std::string> textoNaoFinito(ui::Application& app, const std::map<std::string, std::string>& fixos)
{
    static const std::regex naoFinito("(^|[^A-Za-z])(Inf|NaN|inf|nan|INF|NAN)([^A-Za-z]|$)");
    for (ui::Form* f : app.forms()) {
        if (!f->visible())
            continue;
        for (ui::Control* c : f->controls()) {
            std::string t;
            if (auto* g = dynamic_cast<ui::Grid*>(c)) {
                for (int r = 0; r < g->rows(); ++r)
                    for (int k = 0; k < g->cols(); ++k)
                        t += g->textMatrix(r, k) + "|";
            } else if (!dynamic_cast<ui::MenuItem*>(c)) {
                t = c->shownText();
                if (auto it = fixos.find(c->path()); dynamic_cast<ui::Label*>(c) && it != fixos.end() && it->second == t)
                    continue;
            }
            if (std::regex_search(t, naoFinito))
                return c->path() + " shows \"" + t + "\"";
        }
    }
    return std::nullopt;
}

// Buttons that change the data (rows cleared or repeated), save or open help are left alone; a
// window's "OK", "Voltar" and the like come after its other buttons.
bool deixado(const ui::CommandButton& b)
{
    const std::string t = b.caption() + "|" + b.toolTipText();
    for (const char* w : {"Salvar", "Ajuda", "Limpar", "Repetir", "limpa", "repete", "Apagar", "Inserir"})
        if (t.find(w) != std::string::npos)
            return true;
    return false;
}

bool fecha(const std::string& caption)
{
    for (const char* c : {"&OK", "OK", "&Voltar", "Voltar", "&Fechar", "Fechar", "&Cancelar", "Cancelar", "&Sair", "Sair",
                          "&Retornar", "Retornar"})
        if (caption == c)
            return true;
    return false;
}

// Presses every button a user can reach, once, the front window closed when it has none left, then
// the toolbar's "Imprimir" and the report's buttons. Returns the buttons pressed and, after the
// first one whose result writes or draws a value that is not finite, what was seen.
std::string apertaTudo(scenario::Context& ctx, const std::string& chave)
{
    ui::Application& app = ctx.app();
    std::map<std::string, std::string> fixos;
    for (ui::Form* f : app.forms())
        for (ui::Control* c : f->controls())
            if (dynamic_cast<ui::Label*>(c))
                fixos[c->path()] = c->shownText();
    std::set<std::string> feitos;
    std::string trilha;
    std::optional<std::string> achado;
    auto faz = [&](const std::string& passo, const std::function<ui::Status()>& acao) {
        feitos.insert(passo);
        trilha += passo + "; ";
        const auto antes = ui::naoFinitosEscritos();
        try {
            acao();
        } catch (const std::exception& e) {
            achado = std::string("exception: ") + e.what();
            return false;
        }
        if (ui::naoFinitosEscritos() != antes)
            achado = "a number that is not finite was written";
        else if (!(achado = lugarNaoFinito(app)))
            achado = textoNaoFinito(app, fixos);
        return !achado;
    };
    for (int volta = 0; volta < 2; ++volta) {
        if (volta == 1 && (!app.find(chave) || !app.find(chave)->visible() ||
                           !faz("toolbar Imprimir", [&] { return ctx.driver().toolbar(chave, "Imprimir"); })))
            break;
        for (int n = 0; n < 150; ++n) {
            std::string proximo;
            bool fechando = true;
            for (ui::Form* f : app.zOrder()) {
                const std::string& nome = f->name();
                if (!f->visible() || nome.starts_with("Form0") || nome == "FormAviso" || nome == "FormAbrir" ||
                    nome == "FormSalvar" || nome == "FormSalvarPic")
                    continue;
                for (ui::Control* c : f->controls()) {
                    auto* b = dynamic_cast<ui::CommandButton*>(c);
                    if (!b || !b->effectiveVisible() || !b->effectiveEnabled() || feitos.count(c->path()) || deixado(*b))
                        continue;
                    if (proximo.empty() || (fechando && !fecha(b->caption()))) {
                        proximo = c->path();
                        fechando = fecha(b->caption());
                    }
                }
            }
            if (proximo.empty()) {
                std::string frente;
                for (ui::Form* f : app.zOrder())
                    if (f->visible() && f->name() != chave && !f->name().starts_with("Form0") && f->name() != "FormAviso")
                        frente = f->name();
                if (frente.empty() || feitos.count("close " + frente))
                    break;
                if (!faz("close " + frente, [&] { return ctx.driver().close(frente); }))
                    break;
                continue;
            }
            if (!faz(proximo, [&] { return ctx.driver().click(proximo); }))
                break;
        }
    }
    return achado ? trilha + "-> " + *achado : std::string();
}

// A worked beam with a nodal load and a uniform load too, calculated.
const char* const kCargasNaViga = R"(clear Form34.Text5
type Form34.Text5 "1"
clear Form34.Text7
type Form34.Text7 "1"
click Form34.Command4
cell Form34c.Grade1 1 0
type Form34c.Grade1 "2"
cell Form34c.Grade1 1 1
type Form34c.Grade1 "10"
cell Form34c.Grade1 1 2
type Form34c.Grade1 "5"
cell Form34c.Grade3 1 0
type Form34c.Grade3 "1"
cell Form34c.Grade3 1 1
type Form34c.Grade3 "0"
cell Form34c.Grade3 1 2
type Form34c.Grade3 "12"
cell Form34c.Grade3 1 3
type Form34c.Grade3 "10"
click Form34c.Command2
click Form34.Command3
expect-no-msg
click Form34d.Command2
)";

const char* const kDanificado =
    "O arquivo selecionado está incompleto ou danificado e não pôde ser lido. Escolha outro arquivo.";

std::string textoDoCampo(const std::string& bytes, const explore::FieldSpan& f)
{
    return f.quoted ? bytes.substr(f.from + 1, f.to - f.from - 2) : bytes.substr(f.from, f.to - f.from);
}

bool emBranco(const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; }

// The file with field `f` holding `v` (in quotes when the field was a quoted text).
std::string trocaCampo(const std::string& bytes, const explore::FieldSpan& f, const std::string& v)
{
    return bytes.substr(0, f.from) + (f.quoted ? "\"" + v + "\"" : v) + bytes.substr(f.to);
}

// What opening a file showed: the messages of "Abrir", the module's windows as it left them and,
// when the buttons were pressed, what they gave (apertaTudo) and the first data cell whose number
// changed since "Abrir" (a cell a data window's "&OK" cut).
struct Aberto {
    bool chegou = false; // the scenario ran to its end
    std::vector<std::string> mensagens;
    files::WindowTexts estado;
    std::string achado;
    std::string mudou;
};

// The numbers of the data cells (below and right of the captions) of the module's loaded windows
// that hold a text, by "Window.Grid[row,col]".
std::map<std::string, std::pair<std::string, double>> numerosDasCelulas(ui::Application& app, const std::string& chave)
{
    std::map<std::string, std::pair<std::string, double>> out;
    if (const JanelasDoArquivo* j = janelasDoArquivo(chave))
        for (const std::string& nome : j->janelas)
            if (ui::Form* f = app.find(nome))
                for (ui::Control* c : f->controls())
                    if (auto* g = dynamic_cast<ui::Grid*>(c))
                        for (int r = g->fixedRows(); r < g->rows(); ++r)
                            for (int k = g->fixedCols(); k < g->cols(); ++k)
                                if (const std::string& t = g->textMatrix(r, k); !emBranco(t))
                                    out[c->path() + "[" + std::to_string(r) + "," + std::to_string(k) + "]"] = {t, ui::val(t)};
    return out;
}

// The first cell of `antes` whose number `depois` changed ("" when none did).
std::string numeroMudado(const std::map<std::string, std::pair<std::string, double>>& antes,
                         const std::map<std::string, std::pair<std::string, double>>& depois)
{
    for (const auto& [onde, valor] : antes)
        if (auto it = depois.find(onde); it != depois.end() && it->second.second != valor.second)
            return onde + " changed from \"" + valor.first + "\" to \"" + it->second.first + "\"";
    return "";
}

Aberto abre(const Modulo& m, const std::string& bytes, bool apertar)
{
    Aberto r;
    const std::string texto = std::string("start\n") + m.menu + "\nfile open f.zrt\ntoolbar " + m.chave + " \"Abrir\"\n";
    scenario::Runner runner;
    runner.steps().addSetup([&](scenario::Context& ctx) {
        std::ofstream(ctx.workDir() / "f.zrt", std::ios::binary) << bytes;
        ctx.addAtEnd([&](scenario::Context& c) {
            r.chegou = true;
            if (ui::ScriptedMessageBoxes* caixas = c.app().scriptedMessageBoxes())
                for (const ui::MessageBoxRecord& rec : caixas->records())
                    r.mensagens.push_back(rec.text);
            r.estado = estadoDoArquivo(c.app(), m.chave);
            if (apertar && r.mensagens.empty()) {
                const auto numeros = numerosDasCelulas(c.app(), m.chave);
                r.achado = apertaTudo(c, m.chave);
                r.mudou = numeroMudado(numeros, numerosDasCelulas(c.app(), m.chave));
            }
            return ui::Status::done();
        });
    });
    std::ostringstream out;
    runner.runText(texto, "campo.scn", out);
    if (!r.chegou)
        r.achado = out.str();
    return r;
}

// The characters the box or cell of a quoted field keeps (std::string::npos: any number): the
// longest run of digits, up to 16, that "Abrir" takes there without a message.
std::size_t caracteresGuardados(const Modulo& m, const std::string& bytes, const explore::FieldSpan& f)
{
    auto cabe = [&](std::size_t n) { return abre(m, trocaCampo(bytes, f, std::string(n, '1')), false).mensagens.empty(); };
    if (cabe(16))
        return std::string::npos;
    std::size_t cabem = 0, naoCabem = 16; // bisection: n characters fit up to some length, none beyond
    while (naoCabem - cabem > 1) {
        const std::size_t n = (cabem + naoCabem) / 2;
        (cabe(n) ? cabem : naoCabem) = n;
    }
    return cabem;
}

TEST(DataFileRoundTrip, NumbersBeyondTheRangeInAFileAreRefusedAtTheButtons)
{
    const std::vector<std::string> valores{"1E+309", "-1E+309", "1E+308", "4.9E-324"};
    for (const Modulo& m : modulos()) {
        // The example and the states with data in every window (blank and 99 counts show nothing new).
        std::vector<std::string> estados{""};
        if (std::string(m.chave) == "Form34")
            estados.push_back(kCargasNaViga);
        for (const Estado& e : m.estados) {
            const std::string nome = e.nome;
            if (!e.passos.empty() && nome.find("branco") == std::string::npos && nome.find("99") == std::string::npos)
                estados.push_back(e.passos);
        }
        for (const std::string& passos : estados) {
            const std::string valido = arquivoGravado(m, passos);
            ASSERT_FALSE(valido.empty()) << m.chave << " did not save";
            const auto campos = explore::fieldSpans(valido);
            for (std::size_t i = 1; i < campos.size(); ++i) { // not the key
                const explore::FieldSpan& f = campos[i];
                const std::string antes = textoDoCampo(valido, f);
                // Every number field, the blank ones (an optional column, a box left empty) included.
                if (!numerico(antes) && !(f.quoted && emBranco(antes)))
                    continue;
                // How many characters the field's box or cell keeps: a longer value is damage.
                const std::size_t guarda = f.quoted ? caracteresGuardados(m, valido, f) : std::string::npos;
                for (const std::string& v : valores) {
                    if (v.size() > guarda) {
                        const Aberto r = abre(m, trocaCampo(valido, f, v), false);
                        EXPECT_EQ(r.mensagens, std::vector<std::string>{kDanificado})
                            << m.chave << ", field " << i << " \"" << antes << "\" as " << v << " (keeps " << guarda << ")";
                        continue;
                    }
                    const std::string bytes = valido.substr(0, f.from) + (f.quoted ? "\"" + v + "\"" : v) + valido.substr(f.to);
                    const std::string texto = std::string("start\n") + m.menu + "\nfile open f.zrt\ntoolbar " + m.chave +
                                              " \"Abrir\"\nexpect-no-msg\n";
                    bool aberto = false;
                    std::string achado;
                    scenario::Runner runner;
                    runner.steps().addSetup([&](scenario::Context& ctx) {
                        std::ofstream(ctx.workDir() / "f.zrt", std::ios::binary) << bytes;
                        ctx.addAtEnd([&](scenario::Context& c) {
                            aberto = true;
                            achado = apertaTudo(c, m.chave);
                            return ui::Status::done();
                        });
                    });
                    std::ostringstream out;
                    runner.runText(texto, "campo.scn", out);
                    const std::string onde = std::string(m.chave) + ", state " + std::to_string(&passos - estados.data()) +
                                             ", field " + std::to_string(i) + " \"" + antes + "\" as " + v;
                    // A count or a choice (written as a number, not a text) that is not whole is damage.
                    EXPECT_TRUE(aberto || !f.quoted) << onde << ": not opened: " << out.str();
                    EXPECT_EQ(achado, "") << onde;
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// A file edited by hand gives the answers of the same values typed, or is refused at "Abrir" as
// damaged. Each module's worked example is saved and, one field at a time (blank fields included):
// - a text longer than a cell or box holds ("1.00000000E+01", 14 characters): refused as damaged,
//   or opened and then every button pressed without a number of the data windows changing (a data
//   window's "&OK" cuts a cell to its length) and without a number that is not finite;
// - a decimal comma where the module wrote a point ("1,5"): read as typing reads it, so the windows
//   are those of the same file with the point, and every button answers as for the point;
// - the file cut inside the field (its opening quote never closed, nothing after it): refused as
//   damaged.

TEST(DataFileRoundTrip, AFileEditedByHandGivesTheTypedValuesOrIsRefused)
{
    for (const Modulo& m : modulos()) {
        std::vector<std::string> estados{""};
        if (std::string(m.chave) == "Form34")
            estados.push_back(kCargasNaViga);
        for (const std::string& passos : estados) {
            const std::string valido = arquivoGravado(m, passos);
            ASSERT_FALSE(valido.empty()) << m.chave << " did not save";
            const auto campos = explore::fieldSpans(valido);
            for (std::size_t i = 1; i < campos.size(); ++i) {
                const explore::FieldSpan& f = campos[i];
                if (!f.quoted)
                    continue; // counts and choices, written as numbers
                const std::string antes = textoDoCampo(valido, f);
                const std::string onde = std::string(m.chave) + ", state " + std::to_string(&passos - estados.data()) +
                                         ", field " + std::to_string(i) + " \"" + antes + "\"";

                // The file cut inside this field.
                const std::string cortado = valido.substr(0, f.from + 1 + (f.to - f.from - 2) / 2);
                EXPECT_EQ(abre(m, cortado, false).mensagens, std::vector<std::string>{kDanificado}) << onde << " cut";

                if (!numerico(antes) && !emBranco(antes))
                    continue; // a list item's text

                // A text longer than a cell holds.
                const Aberto longo = abre(m, trocaCampo(valido, f, "1.00000000E+01"), true);
                if (longo.mensagens.empty()) {
                    EXPECT_EQ(longo.achado, "") << onde << " long";
                    EXPECT_EQ(longo.mudou, "") << onde << " long";
                } else {
                    EXPECT_EQ(longo.mensagens, std::vector<std::string>{kDanificado}) << onde << " long";
                }

                // A decimal comma: "2.5" as "2,5", "12" as "12,5" against "12.5", blank as ",5".
                std::string ponto = antes, virgula = antes;
                if (const auto p = antes.find('.'); p != std::string::npos) {
                    virgula[p] = ',';
                } else {
                    ponto = (emBranco(antes) ? std::string() : antes) + ".5";
                    virgula = (emBranco(antes) ? std::string() : antes) + ",5";
                }
                const Aberto comPonto = abre(m, trocaCampo(valido, f, ponto), false);
                const Aberto comVirgula = abre(m, trocaCampo(valido, f, virgula), true);
                EXPECT_EQ(comVirgula.mensagens, comPonto.mensagens) << onde << " as " << virgula;
                EXPECT_EQ(firstDifference(comPonto.estado, comVirgula.estado).value_or(""), "") << onde << " as " << virgula;
                EXPECT_EQ(comVirgula.achado, "") << onde << " as " << virgula;
                EXPECT_EQ(comVirgula.mudou, "") << onde << " as " << virgula;
            }
        }
    }
}

} // namespace
} // namespace zirta::files::testing
