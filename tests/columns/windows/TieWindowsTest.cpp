// The tie windows: what the scenarios cannot see ("Imprimir" of the toolbar, the typing order, the
// box lengths, the help document and report key, the closing order).
#include "columns/windows/TieWindows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "columns/SweepSupport.h"
#include "columns/core/TensionBending.h"
#include "program/ProgramTest.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Driver.h"

namespace zirta::columns {
namespace {

// Drives Form18 and Form19 through the toolkit driver, first for their state and layout, then for
// their results. The state tests follow the print button across stopped and successful runs,
// compare the tab order and box limits with a table, and check which windows remain after "Novo".
// The last test types random sections, reads the boxes back into a TieInput and checks the written
// areas, by equilibrium for Form19 and against the core design for Form18. Messages must be marked
// as checked between runs, because the tests use the unchecked count to tell a stopped run from a
// successful one.
struct TieWindows : program::testing::ProgramTest {
};

TEST_F(TieWindows, ImprimirDisabledAtLoadEnabledBySuccessOnly)
{
    for (const char* name : {"Form18", "Form19"}) {
        SCOPED_TRACE(name);
        app.show(name);
        auto& w = dynamic_cast<TieWindow&>(*app.find(name));
        EXPECT_FALSE(w.Toolbar1.button("Imprimir").enabled());
        EXPECT_EQ(w.reportKey(), name);
        // Adding 4 to the pointer skips "Form", so "Form18" expects a document ending in
        // Ajuda18.rtf.
        EXPECT_EQ(w.helpDocument(), std::string("C:/zirta/ajuda/Ajuda") + (name + 4) + ".rtf");
        const std::string form = name;
        // A stopped run leaves it disabled ...
        ok(d.click(form + ".Command6"));
        EXPECT_EQ(d.uncheckedMessages(), 1);
        d.markMessageChecked();
        EXPECT_FALSE(w.Toolbar1.button("Imprimir").enabled());
        // ... a successful one enables it, and a later stop does not disable it.
        set(form + ".Text9", "100");
        // Text9 is the only box filled before this run, so the values the window loads with must
        // be enough for the rest of the design.
        ok(d.click(form + ".Command6"));
        EXPECT_EQ(d.uncheckedMessages(), 0);
        EXPECT_TRUE(w.Toolbar1.button("Imprimir").enabled());
        set(form + ".Text1", "19");
        ok(d.click(form + ".Command6"));
        d.markMessageChecked();
        EXPECT_TRUE(w.Toolbar1.button("Imprimir").enabled());
        // The stop blanks the result even though the button stays enabled.
        EXPECT_EQ(*d.shown(form + ".Text10"), " ");
        ok(d.close(name));
    }
}

TEST_F(TieWindows, TypingOrderAndBoxLengths)
{
    app.show("Form18");
    auto& w = dynamic_cast<Form18&>(*app.find("Form18"));
    const struct {
        const char* name;
        int maxLength;
    } order[] = {{"Text1", 2},  {"Text2", 3}, {"Text3", 3}, {"Text13", 4}, {"Text14", 4}, {"Text15", 4},
                 {"Text4", 6},  {"Text5", 6}, {"Text6", 6}, {"Text7", 4},  {"Text8", 8},  {"Text9", 8},
                 {"List2", 0},  {"List3", 0}, {"Text10", 0}, {"Text11", 0}, {"Command6", 0}};
    // Starting at -1 lets the first control have tab index 0. The comparison is strict, so gaps
    // are accepted but a repeated index fails.
    int last = -1;
    for (const auto& c : order) {
        const ui::Control* control = w.control(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_GT(control->tabIndex(), last) << c.name;
        last = control->tabIndex();
        // The cast gives null for lists and buttons, so their 0 in the table is only a filler and
        // is not compared.
        if (const auto* box = dynamic_cast<const ui::TextBox*>(control)) {
            EXPECT_EQ(box->maxLength(), c.maxLength) << c.name;
        }
    }
    EXPECT_EQ(w.List2.items(), (std::vector<std::string>{"CEB/90", "NBR-6118", "Balanceada"}));
    EXPECT_EQ(w.List3.items(), (std::vector<std::string>{"1.00", "0.95", "0.90", "0.85", "0.80", "0.75"}));
    EXPECT_EQ(w.List2.toolTipText(), "Critério de ductilidade. Consulte a Ajuda.");
    EXPECT_EQ(w.List3.toolTipText(), "Coeficiente de redistribuição de momentos. Consulte a Ajuda.");
    EXPECT_EQ(w.Command6.toolTipText(), "Realizar o dimensionamento");
}

TEST_F(TieWindows, ClosingShowsTheMainWindowAgain)
{
    for (const char* name : {"Form18", "Form19"}) {
        SCOPED_TRACE(name);
        app.show("Form0");
        // The std::string around "Form18" makes this compare text; two const char* would compare
        // addresses.
        ok(d.menu("Form0", {"Tirantes", name == std::string("Form18") ? "Armaduras assimétricas"
                                                                      : "Armaduras simétricas"}));
        EXPECT_TRUE(app.find(name) && app.find(name)->visible());
        ok(d.toolbar(name, "Novo"));
        EXPECT_EQ(app.find(name), nullptr);
        // Form0b may be either unloaded or loaded but hidden.
        EXPECT_FALSE(app.find("Form0b") && app.find("Form0b")->visible());
        EXPECT_TRUE(app.find("Form0")->visible());
    }
}

// The areas the two tie windows write, typed as a user types them (within each box's length), against
// the converged equilibrium of the section: never below the area the forces require.
TEST_F(TieWindows, AreasWrittenCarryTheForcesByTheConvergedEquilibrium)
{
    varredura::Sorteio s(83);
    auto decimal = [&](double v, int casas) {
        char b[32];
        std::snprintf(b, sizeof b, "%.*f", casas, v);
        return std::string(b);
    };
    int simetricas = 0, assimetricas = 0;
    for (const char* nome : {"Form18", "Form19"}) {
        app.show(nome);
        const std::string f = nome;
        // The window stays open for all 150 cases, so each pass must set all twelve boxes or a
        // value from the previous case would remain.
        for (int i = 0; i < 150; ++i) {
            TieInput in;
            // A braced list is evaluated left to right, so the draws happen in a fixed order. The
            // entries must match caixas position by position.
            const std::string texto[] = {std::to_string(s.inteiro(20, 90)), s.inteiro(0, 1) ? "500" : "600",
                                         s.inteiro(0, 1) ? "200" : "210", decimal(s.real(1, 1.5), 2),
                                         decimal(s.real(1, 1.2), 2), decimal(s.real(1, 1.5), 2)};
            const char* caixas[] = {"Text1", "Text2", "Text3", "Text13", "Text14", "Text15"};
            for (int k = 0; k < 6; ++k)
                set(f + "." + caixas[k], texto[k]);
            const double h = s.real(20, 300);
            const double dp = s.real(0.03, 0.4) * h;
            // The ranges keep the two depths apart: for h = 100, dp lies between 3 and 40 and util
            // between 80 and 98. Text7 takes four characters, so dp is capped at 99.9 when typed;
            // h = 300 could otherwise give 120.0.
            const double util = h - s.real(0.02, 0.2) * h;
            set(f + ".Text4", decimal(s.real(12, 300), 1));
            set(f + ".Text5", decimal(h, 1));
            set(f + ".Text6", decimal(util, 1));
            set(f + ".Text7", decimal(std::min(dp, 99.9), 1));
            set(f + ".Text8", decimal(std::exp(s.real(std::log(0.1), std::log(5000.0))), 2));
            set(f + ".Text9", decimal(std::exp(s.real(std::log(0.1), std::log(20000.0))), 2));
            const auto le = [&](const char* caixa) { return ui::val(*d.shown(f + "." + caixa)); };
            // The input as the window reads it back from its boxes.
            const std::pair<double TieInput::*, const char*> lidos[] = {
                {&TieInput::fck, "Text1"}, {&TieInput::fyk, "Text2"}, {&TieInput::es, "Text3"},
                {&TieInput::gammaC, "Text13"}, {&TieInput::gammaS, "Text14"}, {&TieInput::gammaF, "Text15"},
                {&TieInput::b, "Text4"}, {&TieInput::h, "Text5"}, {&TieInput::d, "Text6"},
                {&TieInput::dPrime, "Text7"}, {&TieInput::mk, "Text8"}, {&TieInput::nk, "Text9"}};
            // Filling the input from the boxes gives the core the rounded and capped values the
            // window works with, not the raw draws.
            for (const auto& [campo, caixa] : lidos)
                in.*campo = le(caixa);
            ok(d.click(f + ".Command6"));
            // A message means the window refused the case. All messages are cleared before moving
            // on, so the next case starts from a count of zero.
            if (d.uncheckedMessages() > 0) {
                while (d.uncheckedMessages() > 0)
                    d.markMessageChecked();
                continue;
            }
            const TieDesignValues v = tieDesignValues(in);
            // Area that corresponds to a steel ratio of 1. With b = 20, d = 50 and sigmaCd / fyd =
            // 0.04 it is 40, so an area of 10 is a ratio of 0.25.
            const double paraArea = in.b * in.d * v.sigmaCd / v.fyd;
            const double as = le("Text10");
            const std::string caso = f + " case " + std::to_string(i) + ": b " + std::to_string(in.b) + ", h " +
                                     std::to_string(in.h) + ", Mk " + std::to_string(in.mk) + ", Nk " +
                                     std::to_string(in.nk) + ", As " + *d.shown(f + ".Text10");
            if (f == "Form19") {
                ++simetricas;
                const double omega = as / paraArea;
                // Form19 is read for one area only, so the same ratio is passed for both layers.
                EXPECT_TRUE(equilibrioTirante(v.delta, v.nu, v.mu, omega, omega, v.fyd, v.es, v.block).carrega) << caso;
            } else {
                ++assimetricas;
                AsymmetricTieInput a;
                // Copies only the TieInput part; the fields that AsymmetricTieInput adds are set
                // separately below.
                static_cast<TieInput&>(a) = in;
                // The test never selects anything in List2 or List3, so this criterion and beta =
                // 1 have to match what the window uses when untouched.
                a.criterio = "CEB/90";
                a.beta = 1;
                // std::get throws if the core returns another alternative, so a case the window
                // accepts must also be accepted by the core.
                const auto r = std::get<AsymmetricTieResult>(designAsymmetricTie(a));
                // There is no tolerance: an area rounded down in the box, even in its last digit,
                // fails here.
                EXPECT_GE(as, r.ratios.omega * paraArea) << caso;
                EXPECT_GE(le("Text11"), r.ratios.omegaPrime * paraArea) << caso;
            }
        }
        ok(d.close(f));
    }
    std::printf("tie windows: symmetric %d, asymmetric %d\n", simetricas, assimetricas);
    // Each window has its own floor out of 150 cases, so one that refuses nearly everything cannot
    // hide behind the other.
    EXPECT_GT(simetricas, 50);
    EXPECT_GT(assimetricas, 50);
}

} // namespace
} // namespace zirta::columns
