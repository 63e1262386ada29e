// What "Salvar" writes, "Abrir" gives back: for every module with data files, a table of window
// states (worked examples, blank and extreme counts, every option) is saved, the module is started
// anew ("Novo", then the menu) and the file opened; every text, cell, list and option of the
// module's data windows must be as it was saved, and the file must not be refused. In the same saved
// files each box and cell keeps the characters its window declares and no more, a number beyond the
// range of numbers in one field opens and is refused at the button that meets it, and a file edited by
// hand gives the values typed or is refused as damaged.

#include "SweepShare.h"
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

// A box the program itself writes in full (the start-up modulus, the plane frame's load total): it
// keeps a file text of any length whole, and a calculation may write it again.
bool escritaPeloProgramaPorInteiro(const ui::TextBox& caixa)
{
    return caixa.writtenInFull();
}

// What opening a file showed: the messages of "Abrir", the module's windows as it left them and,
// when the buttons were pressed, what they gave (apertaTudo) and the first data cell or box whose
// number changed since "Abrir" (a cell a data window's "&OK" cut).
struct Aberto {
    bool chegou = false; // the scenario ran to its end
    std::vector<std::string> mensagens;
    files::WindowTexts estado;
    std::string achado;
    std::string mudou;
};

// The numbers of the data cells (below and right of the captions) and of the boxes of the module's
// loaded windows that hold a text, by "Window.Grid[row,col]" or "Window.Box": the boxes the file
// holds, less those the program writes itself.
std::map<std::string, std::pair<std::string, double>> numerosDosCampos(ui::Application& app, const std::string& chave)
{
    std::map<std::string, std::pair<std::string, double>> out;
    const JanelasDoArquivo* j = janelasDoArquivo(chave);
    if (!j)
        return out;
    for (const std::string& nome : j->janelas) {
        ui::Form* f = app.find(nome);
        if (!f)
            continue;
        for (ui::Control* c : f->controls()) {
            if (auto* g = dynamic_cast<ui::Grid*>(c)) {
                for (int r = g->fixedRows(); r < g->rows(); ++r)
                    for (int k = g->fixedCols(); k < g->cols(); ++k)
                        if (const std::string& t = g->textMatrix(r, k); !emBranco(t))
                            out[c->path() + "[" + std::to_string(r) + "," + std::to_string(k) + "]"] = {t, ui::val(t)};
            } else if (auto* b = dynamic_cast<ui::TextBox*>(c)) {
                const bool fora = std::find(j->semArquivo.begin(), j->semArquivo.end(), c->path()) != j->semArquivo.end();
                if (!fora && !escritaPeloProgramaPorInteiro(*b) && !emBranco(b->text()))
                    out[c->path()] = {b->text(), ui::val(b->text())};
            }
        }
    }
    return out;
}

// The first cell or box of `antes` whose number `depois` changed ("" when none did).
std::string numeroMudado(const std::map<std::string, std::pair<std::string, double>>& antes,
                         const std::map<std::string, std::pair<std::string, double>>& depois)
{
    for (const auto& [onde, valor] : antes)
        if (auto it = depois.find(onde); it != depois.end() && it->second.second != valor.second)
            return onde + " changed from \"" + valor.first + "\" to \"" + it->second.first + "\"";
    return "";
}

// Opens `bytes` in a fresh copy of the module; with `apertar`, then presses every button. `observa`
// looks at the windows as "Abrir" left them.
Aberto abre(const Modulo& m, const std::string& bytes, bool apertar,
            const std::function<void(scenario::Context&)>& observa = {})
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
            if (observa)
                observa(c);
            if (apertar && r.mensagens.empty()) {
                const auto numeros = numerosDosCampos(c.app(), m.chave);
                r.achado = apertaTudo(c, m.chave);
                r.mudou = numeroMudado(numeros, numerosDosCampos(c.app(), m.chave));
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

// ---------------------------------------------------------------------------------------------
// The number fields of a module's files, each known by the box or cell "Abrir" puts it in.

constexpr std::size_t kQualquer = std::string::npos; // a field that keeps any length

// The characters each data grid's "&OK" leaves in a cell, column by column: a longer text in a file
// is one the module cannot have written. A column not listed keeps any length: the row numbers in
// column 0, the flat slab's columns (its copy button writes a section in full), the plane frame's
// infill panels and the polygonal slab's side types (typed without a limit). A grid missing here is a
// grid this table does not know yet.
const std::map<std::string, std::map<int, std::size_t>>& celulasDeclaradas()
{
    static const std::map<std::string, std::map<int, std::size_t>> kCelulas{
        // continuous beam: spans, supports (node and type codes of three digits, Ig), loads, end moments
        {"Form34b.Grade1", {{1, 10}, {2, 10}}},
        {"Form34b.Grade2", {{1, 3}, {2, 3}, {3, 10}}},
        {"Form34c.Grade1", {{1, 10}, {2, 10}}},
        {"Form34c.Grade2", {{1, 10}, {2, 10}, {3, 10}}},
        {"Form34c.Grade3", {{1, 10}, {2, 10}, {3, 10}}},
        {"Form34f.Grade1", {{1, 10}, {2, 10}}},
        // frame stiffness: heights, bays and their sections
        {"Form30b.Grade1", {{1, 10}}},
        {"Form30b.Grade2", {{1, 10}, {2, 10}}},
        {"Form30c.Grade1", {{1, 10}}},
        {"Form30c.Grade2", {{1, 10}, {2, 10}}},
        // wind: K, x, y and alpha of each bracing panel
        {"Form32b.Grade1", {{1, 10}, {2, 10}, {3, 10}, {4, 10}}},
        // plane frame: the percentages of the end rotations keep six
        {"Form33b.Grade1", {{1, 10}}},
        {"Form33b.Grade2", {{1, 10}, {2, 10}}},
        {"Form33c.Grade1", {{1, 10}}},
        {"Form33c.Grade2", {{1, 10}, {2, 10}}},
        {"Form33c.Grade3", {{1, 6}}},
        {"Form33d.Grade1", {{1, 10}}},
        {"Form33d.Grade2", {{1, 10}}},
        {"Form33i.Grade1", {}},
        // polygonal slab: coordinates of eight characters
        {"Form24g.Grade1", {{1, 8}, {2, 8}}},
        {"Form24g.Grade2", {}},
        // oblique compression-bending: coordinates of nine characters
        {"Form16b.Grade1", {{1, 9}, {2, 9}}},
        {"Form16b.Grade2", {{1, 9}, {2, 9}}},
        // flat slab
        {"Form40b.Grade1", {}},
        {"Form40b.Grade2", {}},
    };
    return kCelulas;
}

// A number field of a saved file (a text holding a number or blank, or a count or choice written
// without quotes) and where "Abrir" puts it.
struct Campo {
    explore::FieldSpan span;
    std::string texto;               // as saved
    std::string onde;                // its box or cell, "Form40.Text7", "Form40b.Grade1[2,1]"; "" without quotes
    std::string identidade;          // the same field in every state: the box, the grid's column, the count's place
    std::size_t limite = kQualquer;  // the characters its box or cell keeps
    bool soDigitos = false;          // a box whose key filter lets digits only through (a count)
};

// A saved file and its number fields.
struct Arquivo {
    std::string estado; // the state's name, for the messages
    std::string bytes;
    std::vector<Campo> campos;
    std::string erro; // a field that could not be placed
};

// The file with each field of `trocas` holding its text (in quotes when the field was a quoted text).
std::string trocaCampos(std::string bytes, std::vector<std::pair<explore::FieldSpan, std::string>> trocas)
{
    std::sort(trocas.begin(), trocas.end(), [](const auto& a, const auto& b) { return a.first.from > b.first.from; });
    for (const auto& [f, v] : trocas)
        bytes = trocaCampo(bytes, f, v);
    return bytes;
}

// What a box declares: the characters it keeps of a file text, and whether its key filter takes
// digits only (a comma refused, a digit let through).
struct Caixa {
    std::size_t limite = kQualquer;
    bool soDigitos = false;
};

std::map<std::string, Caixa> caixasDoModulo(ui::Application& app, const std::string& chave)
{
    std::map<std::string, Caixa> out;
    if (const JanelasDoArquivo* j = janelasDoArquivo(chave))
        for (const std::string& nome : j->janelas)
            if (ui::Form* f = app.find(nome))
                for (ui::Control* c : f->controls())
                    if (auto* b = dynamic_cast<ui::TextBox*>(c)) {
                        Caixa cx;
                        if (b->maxLength() > 0 && !escritaPeloProgramaPorInteiro(*b))
                            cx.limite = static_cast<std::size_t>(b->maxLength());
                        int virgula = ',', digito = '5';
                        b->KeyPress(virgula);
                        b->KeyPress(digito);
                        cx.soDigitos = virgula == 0 && digito == '5';
                        out[c->path()] = cx;
                    }
    return out;
}

// Every number field of `bytes` with the box or cell "Abrir" puts it in. The quoted fields are
// numbered and the file opened once per bit of their numbers, each field holding "1" or "2" as its
// bit says, then once with every field holding "3": the box or cell that shows "3" then, and the bits
// of a field's number before, is that field's.
Arquivo mapeia(const Modulo& m, const std::string& estado, const std::string& bytes)
{
    Arquivo a{estado, bytes, {}, ""};
    const auto spans = explore::fieldSpans(bytes);
    std::vector<std::size_t> comAspas; // places in a.campos
    int semAspas = 0;
    for (std::size_t i = 1; i < spans.size(); ++i) { // not the key
        const explore::FieldSpan& f = spans[i];
        const std::string t = textoDoCampo(bytes, f);
        if (!numerico(t) && !(f.quoted && emBranco(t)))
            continue; // a list item's text
        Campo c{f, t, "", "", kQualquer, false};
        if (f.quoted)
            comAspas.push_back(a.campos.size());
        else
            c.identidade = std::string(m.chave) + " count or choice " + std::to_string(++semAspas);
        a.campos.push_back(c);
    }
    int bits = 1;
    while ((std::size_t{1} << bits) < comAspas.size())
        ++bits;
    std::vector<files::WindowTexts> vistos;
    std::map<std::string, Caixa> caixas;
    for (int b = 0; b <= bits; ++b) {
        std::vector<std::pair<explore::FieldSpan, std::string>> trocas;
        for (std::size_t k = 0; k < comAspas.size(); ++k)
            trocas.emplace_back(a.campos[comAspas[k]].span, b == bits ? "3" : ((k >> b) & 1) ? "2" : "1");
        const Aberto r = abre(m, trocaCampos(bytes, trocas), false,
                              [&](scenario::Context& c) { caixas = caixasDoModulo(c.app(), m.chave); });
        if (!r.mensagens.empty() || !r.chegou) {
            a.erro = "the file with markers did not open: " + (r.mensagens.empty() ? r.achado : r.mensagens.front());
            return a;
        }
        vistos.push_back(r.estado);
    }
    for (const auto& [onde, texto] : vistos.back()) {
        if (texto != "3")
            continue;
        std::size_t k = 0;
        bool marcado = true;
        for (int b = 0; b < bits && marcado; ++b) {
            const std::string& v = vistos[static_cast<std::size_t>(b)][onde];
            marcado = v == "1" || v == "2";
            k |= std::size_t{v == "2"} << b;
        }
        if (!marcado || k >= comAspas.size())
            continue;
        Campo& c = a.campos[comAspas[k]];
        if (!c.onde.empty()) {
            a.erro = "two places show one field: " + c.onde + " and " + onde;
            return a;
        }
        c.onde = onde;
        if (const auto abre = onde.find('['); abre == std::string::npos) {
            c.identidade = onde;
            c.limite = caixas[onde].limite;
            c.soDigitos = caixas[onde].soDigitos;
        } else {
            const std::string grade = onde.substr(0, abre);
            const int coluna = std::stoi(onde.substr(onde.find(',', abre) + 1));
            c.identidade = grade + " column " + std::to_string(coluna);
            const auto g = celulasDeclaradas().find(grade);
            if (g == celulasDeclaradas().end()) {
                a.erro = "no declared cell length for " + grade;
                return a;
            }
            const auto col = g->second.find(coluna);
            c.limite = col == g->second.end() ? kQualquer : col->second;
        }
    }
    for (const Campo& c : a.campos)
        if (c.span.quoted && c.onde.empty()) {
            a.erro = "a field saved as \"" + c.texto + "\" shows in no box or cell";
            return a;
        }
    return a;
}

// The states whose files the length and beyond-range tests start from: the worked example and the
// states with data in every window (blank and 99 counts show no field the others do not).
std::vector<std::pair<std::string, std::string>> estadosComDados(const Modulo& m)
{
    std::vector<std::pair<std::string, std::string>> estados{{"exemplo", ""}};
    if (std::string(m.chave) == "Form34")
        estados.emplace_back("cargas na viga", kCargasNaViga);
    for (const Estado& e : m.estados) {
        const std::string nome = e.nome;
        if (!e.passos.empty() && nome.find("branco") == std::string::npos && nome.find("99") == std::string::npos)
            estados.emplace_back(nome, e.passos);
    }
    return estados;
}

// A field of a module's files, once: a box, a grid's column or a count's place is the same field in
// every row and every state (the states differ in one count or option). It is met in the saved files
// at its places, state by state and row by row.
struct Lugar {
    std::size_t arquivo; // in CamposDoModulo::arquivos
    std::size_t campo;   // in its Arquivo::campos
};
struct CampoDistinto {
    std::string identidade;
    std::vector<Lugar> lugares;
};
struct CamposDoModulo {
    std::vector<Arquivo> arquivos; // one per state
    std::vector<CampoDistinto> distintos;
    std::string erro;
    const Arquivo& arquivo(const Lugar& l) const { return arquivos[l.arquivo]; }
    const Campo& campo(const Lugar& l) const { return arquivos[l.arquivo].campos[l.campo]; }
};

CamposDoModulo camposDoModulo(const Modulo& m)
{
    CamposDoModulo out;
    std::map<std::string, std::size_t> indice;
    for (const auto& [nome, passos] : estadosComDados(m)) {
        const std::string bytes = arquivoGravado(m, passos);
        if (bytes.empty()) {
            out.erro = std::string(m.chave) + ", " + nome + ": did not save";
            return out;
        }
        out.arquivos.push_back(mapeia(m, nome, bytes));
        const Arquivo& a = out.arquivos.back();
        if (!a.erro.empty()) {
            out.erro = std::string(m.chave) + ", " + nome + ": " + a.erro;
            return out;
        }
        for (std::size_t k = 0; k < a.campos.size(); ++k) {
            const auto [it, novo] = indice.emplace(a.campos[k].identidade, out.distintos.size());
            if (novo)
                out.distintos.push_back({a.campos[k].identidade, {}});
            out.distintos[it->second].lugares.push_back({out.arquivos.size() - 1, k});
        }
    }
    return out;
}

// What a box or cell shows ("" when it is not there).
std::string mostrado(const files::WindowTexts& estado, const std::string& onde)
{
    const auto it = estado.find(onde);
    return it == estado.end() ? std::string() : it->second;
}

std::string descreve(const Modulo& m, const std::string& estado, const Campo& c)
{
    return std::string(m.chave) + ", " + estado + ", " + (c.onde.empty() ? c.identidade : c.onde) + " saved as \"" +
           c.texto + "\"";
}

// Each box and cell of every module's files keeps the characters its window declares, and no more:
// a text of that length opens and stands whole in its box or cell, one character more is refused as
// damaged (the window could not have held it, and would show or compute another number). A field that
// keeps any length opens a text longer than the largest number written in full (23 characters). A
// count box (its key filter lets digits only through) refuses a text that fits it but holds another
// character ("3,", "-3"): typed, it gives another count; read as a decimal, a text no user can give.
// A user editing the file may take a number's quotes away: each text is tried in quotes and without.
TEST(DataFileRoundTrip, EveryFieldOpensAtItsDeclaredLengthAndIsRefusedOneCharacterBeyond)
{
    const std::vector<std::string> naoAlgarismos{"3,", "-3"};
    for (const Modulo& m : modulos()) {
        const CamposDoModulo campos = camposDoModulo(m);
        ASSERT_EQ(campos.erro, "");
        for (const CampoDistinto& d : campos.distintos) {
            const Arquivo& a = campos.arquivo(d.lugares.front());
            const Campo& c = campos.campo(d.lugares.front());
            if (!c.span.quoted)
                continue;
            explore::FieldSpan semAspas = c.span;
            semAspas.quoted = false;
            for (const explore::FieldSpan& forma : {c.span, semAspas}) {
                const std::string onde = descreve(m, a.estado, c) + (forma.quoted ? "" : ", its quotes taken away,");
                const std::string cabe(c.limite == kQualquer ? 24 : c.limite, '1');
                const Aberto r = abre(m, trocaCampo(a.bytes, forma, cabe), false);
                EXPECT_EQ(r.mensagens, std::vector<std::string>{}) << onde << " as " << cabe;
                EXPECT_EQ(mostrado(r.estado, c.onde), cabe) << onde << " as " << cabe;
                if (c.limite != kQualquer) {
                    EXPECT_EQ(abre(m, trocaCampo(a.bytes, forma, cabe + "1"), false).mensagens,
                              std::vector<std::string>{kDanificado})
                        << onde << " as " << cabe << "1 (keeps " << c.limite << ")";
                }
                if (!c.soDigitos)
                    continue;
                int tentados = 0;
                for (const std::string& t : naoAlgarismos) {
                    const std::string texto = c.limite == kQualquer ? t : t.substr(0, c.limite);
                    if (texto.find_first_not_of("0123456789") == std::string::npos)
                        continue;
                    ++tentados;
                    EXPECT_EQ(abre(m, trocaCampo(a.bytes, forma, texto), false).mensagens,
                              std::vector<std::string>{kDanificado})
                        << onde << " as " << texto << " (a count box)";
                }
                EXPECT_GT(tentados, 0) << onde << ": no text with another character fits the count box";
            }
        }
    }
}

// Numbers beyond the range of numbers, once in each distinct field: the four values go to places
// spread over the field's rows and states, so that a value also meets the options and counts that
// use the field. Under the sanitizers a program run costs some ten times more: each field takes one
// of the four values in turn, at one of its places in turn, so that every value still meets boxes,
// cells and counts of every module; the release build gives every field all four.
constexpr bool kUmValorPorCampo = kSanitizedBuild;

TEST(DataFileRoundTrip, NumbersBeyondTheRangeInAFileAreRefusedAtTheButtons)
{
    const std::vector<std::string> valores{"1E+309", "-1E+309", "1E+308", "4.9E-324"};
    std::size_t vez = 0;
    for (const Modulo& m : modulos()) {
        const CamposDoModulo campos = camposDoModulo(m);
        ASSERT_EQ(campos.erro, "");
        for (const CampoDistinto& d : campos.distintos) {
            std::vector<std::pair<std::string, Lugar>> casos;
            const std::size_t n = d.lugares.size();
            if (kUmValorPorCampo) {
                casos.emplace_back(valores[vez % valores.size()], d.lugares[vez % n]);
                ++vez;
            } else {
                for (std::size_t k = 0; k < valores.size(); ++k)
                    casos.emplace_back(valores[k], d.lugares[k * n / valores.size()]);
            }
            for (const auto& [v, lugar] : casos) {
                const Arquivo& a = campos.arquivo(lugar);
                const Campo& c = campos.campo(lugar);
                const std::string onde = descreve(m, a.estado, c) + " as " + v;
                const Aberto r = abre(m, trocaCampo(a.bytes, c.span, v), true);
                // A value longer than its box or cell keeps, or in a count box (digits only), is damage.
                if (c.span.quoted && (v.size() > c.limite || c.soDigitos)) {
                    EXPECT_EQ(r.mensagens, std::vector<std::string>{kDanificado}) << onde;
                    continue;
                }
                // A count or a choice (written as a number, not a text) that is not whole is damage.
                EXPECT_TRUE(r.mensagens.empty() || !c.span.quoted) << onde << ": " << r.mensagens.front();
                EXPECT_EQ(r.achado, "") << onde;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// A file edited by hand gives the answers of the same values typed, or is refused at "Abrir" as
// damaged. Each module's worked example is saved and, one field at a time (blank fields included):
// - a text longer than a cell or box holds ("1.00000000E+01", 14 characters): refused as damaged,
//   or opened whole into its box or cell and then every button pressed without a number of the data
//   windows' cells and boxes changing (a data window's "&OK" cuts a cell to its length) and without a
//   number that is not finite;
// - a decimal comma where the module wrote a point ("1,5"): read as typing reads it, so the windows
//   are those of the same file with the point, and every button answers as for the point; in a count
//   box, whose key filter takes digits only, no typing gives "1,5" nor "1.5": refused as damaged;
// - the file cut inside the field (its opening quote never closed, nothing after it): refused as
//   damaged;
// - a count or a choice written without quotes edited with a comma ("6" as "6,0"): two fields, so
//   that every later value would be read one field off: refused as damaged; edited as "1.5" (not
//   whole), "-2" (below every count and choice), left empty, as a word ("x", "sim" in quotes) or as
//   digits with letters after them ("1x", and its own digits so, "3x" for a count of 3): refused as
//   damaged, nothing of the module changed (read by its leading number, each would open on another
//   count or choice, or the one saved by chance);
// - a choice (the table below) edited to one no window writes: a list index past the last item or
//   below -1 (none chosen), not whole, empty, a word or digits with letters ("2x"); a list item's
//   text that is no item of the list (the empty text, of a list with no item chosen, opens as the
//   list its window loads; an index where the item's text was written is none); an option other
//   than the values its window writes, empty, a word or "1x": refused as damaged, nothing of the
//   module changed. The values the window does write open, and show that choice.

// A choice of a module's files: its field in the worked example's file (1 the first after the key
// line; negative from the end, -1 the last) and the control that shows it.
struct Escolha {
    const char* chave;
    int campo;
    enum Tipo { Indice, Item, Opcao } tipo;
    const char* janela;
    const char* lista; // Indice and Item: the list
    // Opcao: the values its window writes, in order, each with the option button it chooses.
    std::vector<std::pair<int, const char*>> opcoes;
};

const std::vector<Escolha>& escolhas()
{
    using enum Escolha::Tipo;
    static const std::vector<Escolha> kEscolhas{
        {"Form30", 5, Opcao, "Form30", "", {{0, "Option2"}, {1, "Option1"}}}, // uniform, concentrated load
        {"Form32", -5, Indice, "Form32c", "List1", {}},                      // terrain category
        {"Form32", -4, Indice, "Form32c", "List2", {}},                      // building class
        {"Form32", -3, Indice, "Form32c", "List3", {}},                      // ea/A
        {"Form32", -2, Indice, "Form32c", "List4", {}},                      // eb/B
        {"Form32", -1, Opcao, "Form32c", "", {{1, "Option1"}, {2, "Option2"}, {3, "Option3"}}}, // drag
        {"Form33", -7, Opcao, "Form33d", "", {{0, "Option2"}, {1, "Option1"}}},  // P-delta
        {"Form33", -6, Opcao, "Form33i", "", {{0, "Option1"}, {1, "Option2"}}},  // masonry infill
        {"Form33", -5, Opcao, "Form33i", "", {{0, "Option4"}, {1, "Option3"}}},  // every panel or selected
        {"Form33", -1, Item, "Form33i", "List1", {}},                          // the mortar's strength
        {"Form24f", 9, Indice, "Form24f", "List1", {}},                        // the grid's mesh
    };
    return kEscolhas;
}

// What a choice's control shows once a file has opened: a list's "count items, index chosen", or the
// option button chosen ("" when none of its group is).
std::string escolhaMostrada(scenario::Context& c, const Escolha& e)
{
    ui::Form* f = c.app().find(e.janela);
    if (!f)
        return "no window " + std::string(e.janela);
    if (e.tipo != Escolha::Opcao) {
        const auto* l = dynamic_cast<const ui::ListBox*>(f->control(e.lista));
        return l ? std::to_string(l->listCount()) + " items, " + std::to_string(l->listIndex()) + " chosen" : "no list";
    }
    for (const auto& [valor, botao] : e.opcoes)
        if (const auto* o = dynamic_cast<const ui::OptionButton*>(f->control(botao)); o && o->value())
            return botao;
    return "";
}

TEST(DataFileRoundTrip, AFileEditedByHandGivesTheTypedValuesOrIsRefused)
{
    for (const Escolha& e : escolhas())
        ASSERT_TRUE(std::any_of(modulos().begin(), modulos().end(), [&](const Modulo& m) { return e.chave == std::string(m.chave); }))
            << e.chave << " has no data files here";
    for (const Modulo& m : modulos()) {
        // The module as it stands before "Abrir" (the empty file is refused as one), what a refused file leaves.
        const WindowTexts novo = abre(m, "", false).estado;
        ASSERT_FALSE(novo.empty()) << m.chave;
        std::vector<std::pair<std::string, std::string>> estados{{"exemplo", ""}};
        if (std::string(m.chave) == "Form34")
            estados.emplace_back("cargas na viga", kCargasNaViga);
        for (const auto& [nome, passos] : estados) {
            const std::string valido = arquivoGravado(m, passos);
            ASSERT_FALSE(valido.empty()) << m.chave << " did not save";
            const Arquivo mapa = mapeia(m, nome, valido);
            ASSERT_EQ(mapa.erro, "") << m.chave << ", " << nome;
            const auto campos = explore::fieldSpans(valido);
            for (std::size_t i = 1; i < campos.size(); ++i) {
                const explore::FieldSpan& f = campos[i];
                const std::string antes = textoDoCampo(valido, f);
                const auto c = std::find_if(mapa.campos.begin(), mapa.campos.end(),
                                            [&](const Campo& k) { return k.span.from == f.from; });
                const std::string onde = c == mapa.campos.end()
                                             ? std::string(m.chave) + ", " + nome + ", field " + std::to_string(i) +
                                                   " \"" + antes + "\""
                                             : descreve(m, nome, *c);

                if (!f.quoted) {
                    // A count or a choice with a comma inside, not whole, or below every count and choice;
                    // left empty, a word, a quoted word, digits with letters after them (its own digits
                    // too, whose leading number is the count or choice saved): read by its whole text,
                    // none of them is a number the module writes.
                    EXPECT_EQ(abre(m, trocaCampo(valido, f, antes + ",0"), false).mensagens,
                              std::vector<std::string>{kDanificado})
                        << onde << " as " << antes << ",0";
                    for (const std::string& v : {std::string("1.5"), std::string("-2"), std::string(), std::string("x"),
                                                std::string("\"sim\""), std::string("1x"), antes + "x"}) {
                        const Aberto r = abre(m, trocaCampo(valido, f, v), false);
                        EXPECT_EQ(r.mensagens, std::vector<std::string>{kDanificado}) << onde << " as \"" << v << "\"";
                        EXPECT_EQ(firstDifference(novo, r.estado).value_or(""), "") << onde << " as \"" << v << "\"";
                    }
                    continue;
                }

                // The file cut inside this field.
                const std::string cortado = valido.substr(0, f.from + 1 + (f.to - f.from - 2) / 2);
                EXPECT_EQ(abre(m, cortado, false).mensagens, std::vector<std::string>{kDanificado}) << onde << " cut";

                if (c == mapa.campos.end())
                    continue; // a list item's text

                // A text longer than a cell holds.
                const std::string longo = "1.00000000E+01";
                const Aberto comLongo = abre(m, trocaCampo(valido, f, longo), true);
                if (comLongo.mensagens.empty()) {
                    EXPECT_EQ(mostrado(comLongo.estado, c->onde), longo) << onde << " long";
                    EXPECT_EQ(comLongo.achado, "") << onde << " long";
                    EXPECT_EQ(comLongo.mudou, "") << onde << " long";
                } else {
                    EXPECT_EQ(comLongo.mensagens, std::vector<std::string>{kDanificado}) << onde << " long";
                }

                // A decimal comma: "2.5" as "2,5", "12" as "12,5" against "12.5", blank as ",5".
                std::string ponto = antes, virgula = antes;
                if (const auto p = antes.find('.'); p != std::string::npos) {
                    virgula[p] = ',';
                } else {
                    ponto = (emBranco(antes) ? std::string() : antes) + ".5";
                    virgula = (emBranco(antes) ? std::string() : antes) + ",5";
                }
                const Aberto comVirgula = abre(m, trocaCampo(valido, f, virgula), true);
                if (c->soDigitos) {
                    EXPECT_EQ(comVirgula.mensagens, std::vector<std::string>{kDanificado}) << onde << " as " << virgula;
                    continue;
                }
                const Aberto comPonto = abre(m, trocaCampo(valido, f, ponto), false);
                EXPECT_EQ(comVirgula.mensagens, comPonto.mensagens) << onde << " as " << virgula;
                EXPECT_EQ(firstDifference(comPonto.estado, comVirgula.estado).value_or(""), "") << onde << " as " << virgula;
                EXPECT_EQ(comVirgula.achado, "") << onde << " as " << virgula;
                EXPECT_EQ(comVirgula.mudou, "") << onde << " as " << virgula;
            }
        }

        // The module's choices, in its worked example's file.
        const std::string valido = arquivoGravado(m, "");
        const auto campos = explore::fieldSpans(valido);
        for (const Escolha& e : escolhas()) {
            if (e.chave != std::string(m.chave))
                continue;
            const int n = static_cast<int>(campos.size());
            const int i = e.campo > 0 ? e.campo : n + e.campo;
            ASSERT_TRUE(i >= 1 && i < n) << m.chave << " field " << e.campo;
            const explore::FieldSpan& f = campos[static_cast<std::size_t>(i)];
            const std::string onde = std::string(m.chave) + ", the choice of " + e.janela + "." +
                                     (e.tipo == Escolha::Opcao ? e.opcoes.front().second : e.lista) + " saved as \"" +
                                     textoDoCampo(valido, f) + "\"";
            ASSERT_EQ(f.quoted, e.tipo == Escolha::Item) << onde;
            std::string mostrada;
            const auto abreCom = [&](const std::string& v) {
                return abre(m, trocaCampo(valido, f, v), false, [&](scenario::Context& c) { mostrada = escolhaMostrada(c, e); });
            };
            std::vector<std::pair<std::string, std::string>> abrem; // a value written and what it shows
            std::vector<std::string> recusados;
            if (e.tipo == Escolha::Opcao) {
                for (const auto& [valor, botao] : e.opcoes)
                    abrem.emplace_back(std::to_string(valor), botao);
                const int primeiro = e.opcoes.front().first, ultimo = e.opcoes.back().first;
                recusados = {std::to_string(primeiro - 1), std::to_string(ultimo + 1), std::to_string(primeiro) + ".5",
                             "", "x", "\"sim\"", std::to_string(primeiro) + "x", std::to_string(ultimo) + "x"};
            } else {
                abreCom(textoDoCampo(valido, f));
                const int itens = std::stoi(mostrada);
                const std::string contagem = std::to_string(itens) + " items, ";
                if (e.tipo == Escolha::Indice) {
                    abrem = {{"-1", contagem + "-1 chosen"}, {std::to_string(itens - 1), contagem + std::to_string(itens - 1) + " chosen"}};
                    recusados = {std::to_string(itens), "-2", "0.5", "", "Outra", "\"sim\"", "1x",
                                 std::to_string(itens - 1) + "x"};
                } else {
                    // The empty text, of a list with no item chosen, leaves the list as its window loads it.
                    abrem = {{textoDoCampo(valido, f), mostrada}, {"", contagem + "0 chosen"}};
                    recusados = {"Outra", "3,5", textoDoCampo(valido, f) + " ", "1", "1x", "x"};
                }
            }
            for (const auto& [v, esperada] : abrem) {
                const Aberto r = abreCom(v);
                EXPECT_EQ(r.mensagens, std::vector<std::string>{}) << onde << " as " << v;
                EXPECT_EQ(mostrada, esperada) << onde << " as " << v;
            }
            for (const std::string& v : recusados) {
                const Aberto r = abreCom(v);
                EXPECT_EQ(r.mensagens, std::vector<std::string>{kDanificado}) << onde << " as \"" << v << "\"";
                EXPECT_EQ(firstDifference(novo, r.estado).value_or(""), "") << onde << " as \"" << v << "\"";
            }
        }
    }
}

} // namespace
} // namespace zirta::files::testing
