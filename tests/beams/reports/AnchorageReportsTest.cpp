/*
 * Tests the printed pages of the three anchorage windows: along the span (Form36), at an end
 * support (Form37) and bar splices (Form38). A test drives the program as a user would: it fills a
 * window, calculates, prints, types the beam name and reads the page drawn in the preview. The
 * page is compared twice, as lines of text written out in the test and as a dump of the canvas
 * against a golden file. The result boxes are the link between calculation and page, which some
 * cases use by changing them or leaving them blank before printing.
 */
#include "beams/reports/AnchorageReports.h"

#include "program/ProgramTest.h"
#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "beams/windows/Form36.h"
#include "beams/windows/Form38.h"
#include "report/FormImprimir.h"
#include "toolkit/Driver.h"

namespace zirta::beams {
namespace {

using zirta::report::testing::joinedLines;

// Golden files of tests/golden/beams.
void expectGolden(const std::string& name, const std::string& actual)
{
    zirta::report::testing::expectGoldenIn("beams", name, actual);
}

// The seven lines of the page header.
std::vector<std::string> header(const std::string& module)
{
    // "Viga V1" is the name typed into the report window by preview(); the two must change
    // together.
    return {"", "", "RELATÓRIO DE CÁLCULO - ZIRTA", "Módulo: " + module, "Denominação: Viga V1", "", ""};
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    // The left operand is a copy, so lists such as `top` can be joined into several expected pages
    // without being changed.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct AnchorageReport : program::testing::ProgramTest {
    // Fills the common inputs: fck 25, fyk 500, the surface and the diameter ("" leaves a list empty).
    void common(const std::string& w, const std::string& surface, const std::string& diameter)
    {
        // The window has to be on show before its boxes are typed into. A failed ASSERT in this
        // helper leaves the helper only: the test is marked as failed but goes on.
        app.show(w);
        retype(w + ".Text1", "25");
        if (!surface.empty()) {
            ASSERT_TRUE(d.select(w + ".List1", surface));
        }
        if (!diameter.empty()) {
            ASSERT_TRUE(d.select(w + ".List2", diameter));
        }
    }
    // Calculates, prints and opens the preview; the page on show.
    report::FormImprimir& preview(const std::string& w)
    {
        // The order matters: the calculation fills the result boxes, "Imprimir" opens the report
        // window, and its Command1 draws the page with the name typed before. EXPECT is used
        // because ASSERT cannot leave a function that returns a value. The reference returned is
        // good until the report window is closed.
        EXPECT_TRUE(d.click(w + ".Command1"));
        EXPECT_TRUE(d.toolbar(w, "Imprimir"));
        EXPECT_TRUE(d.type("FormImprimir.Text2", "Viga V1"));
        EXPECT_TRUE(d.click("FormImprimir.Command1"));
        return app.form<report::FormImprimir>();
    }
    void expectOnePage(report::FormImprimir& f)
    {
        // The page count, the number of the page on show and the disabled Command5 must agree that
        // there is nothing beyond page 1.
        EXPECT_EQ(f.NumeroPaginas, 1);
        EXPECT_EQ(f.Text22.text(), "1");
        EXPECT_FALSE(f.Command5.enabled());
    }
};

TEST_F(AnchorageReport, SpanInBothBondZones)
{
    struct Case {
        const char* name;
        const char* option;
        const char* zone;
        const char* straight;
        const char* hooked;
        const char* golden;
    };
    const std::vector<Case> cases = {
        {"good bond", "Form36.Option1", "Armadura em zona de boa aderência", "28", "20", "anchorage/form36_good.txt"},
        {"poor bond", "Form36.Option2", "Armadura em zona de má aderência", "41", "28", "anchorage/form36_poor.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // As,cal is not typed: the 3 cm2 on the page is what the window holds by itself, while the
        // 4 typed into Text4 comes out as Ase. The two passes differ in the bond option, so the
        // zone line and the two lengths are what may change.
        common("Form36", "Nervurado", "10");
        retype("Form36.Text4", "4");
        ASSERT_TRUE(d.option(c.option));
        auto& f = preview("Form36");
        const std::vector<std::string> expected =
            header("Ancoragem ao Longo do Vão de uma Viga") +
            std::vector<std::string>{
                "Resistências dos materiais:",
                "Concreto: fck= 25 MPa",
                "Aço: fyk= 500 MPa",
                "",
                "Conformação superficial: Aço Nervurado",
                "Diâmetro das barras= 10 mm",
                "",
                "Área da armadura calculada: As,cal= 3 cm2",
                "Área da armadura existente: Ase= 4 cm2",
                "",
                c.zone,
                "",
                "",
                "SOLUÇÃO:",
                "",
                std::string("Comprimento de ancoragem reta: lb,nec= ") + c.straight + " cm",
                "",
                std::string("Comprimento de ancoragem com gancho: lb,nec= ") + c.hooked + " cm",
            };
        EXPECT_EQ(joinedLines(f.Picture1.canvas()), expected);
        expectOnePage(f);
        expectGolden(c.golden, f.Picture1.canvas().dump());
        // Closes the report and renews Form36, so that the second pass starts from the same inputs
        // as the first. `f` must not be used after this.
        ASSERT_TRUE(d.click("FormImprimir.Command6"));
        ASSERT_TRUE(d.click("FormImprimir.Command3"));
        ASSERT_TRUE(d.toolbar("Form36", "Novo"));
    }
}

TEST_F(AnchorageReport, SupportPage)
{
    // The existing area of 3 cm2 is again the window's own value; the shear force typed here is
    // printed as Vd.
    common("Form37", "Nervurado", "12.5");
    retype("Form37.Text5", "100");
    auto& f = preview("Form37");
    const std::vector<std::string> expected = header("Ancoragem em Apoios de Extremidade") +
                                              std::vector<std::string>{
                                                  "Resistências dos materiais:",
                                                  "Concreto: fck= 25 MPa",
                                                  "Aço: fyk= 500 MPa",
                                                  "",
                                                  "Conformação superficial: Aço Nervurado",
                                                  "Diâmetro das barras= 12.5 mm",
                                                  "",
                                                  "Área da armadura existente no apoio: Ase= 3 cm2",
                                                  "",
                                                  "Esforço cortante de cálculo no apoio: Vd= 100 kN",
                                                  "",
                                                  "",
                                                  "SOLUÇÃO:",
                                                  "",
                                                  "Comprimento de ancoragem reta: lb,nec= 36 cm",
                                                  "",
                                                  "Comprimento de ancoragem com gancho: lb,nec= 25 cm",
                                              };
    EXPECT_EQ(joinedLines(f.Picture1.canvas()), expected);
    expectOnePage(f);
    expectGolden("anchorage/form37.txt", f.Picture1.canvas().dump());
}

TEST_F(AnchorageReport, SpliceInTensionAndCompression)
{
    common("Form38", "Nervurado", "16");
    ASSERT_TRUE(d.select("Form38.List3", "50%"));
    retype("Form38.Text3", "6");
    retype("Form38.Text4", "8");
    auto& f = preview("Form38");
    const std::vector<std::string> top = {
        "Resistências dos materiais:",
        "Concreto: fck= 25 MPa",
        "Aço: fyk= 500 MPa",
        "",
        "Conformação superficial: Aço Nervurado",
        "Diâmetro das barras= 16 mm",
        "",
    };
    // Tension in a zone of good bond: 22 lines after the header.
    const std::vector<std::string> tension =
        header("Emendas das Barras das Armaduras") + top +
        std::vector<std::string>{
            "Tipo de solicitação: Tração",
            "",
            "Porcentagem de barras emendadas na mesma seção: 50%",
            "",
            "Armadura em zona de boa aderência",
            "",
            "Área da armadura calculada: As,cal= 6 cm2",
            "Área da armadura existente: Ase= 8 cm2",
            "",
            "",
            "SOLUÇÃO:",
            "",
            "Comprimento de emenda com extremidade reta: lo= 82 cm",
            "",
            "Comprimento de emenda com extremidade em gancho: lo= 57 cm",
        };
    EXPECT_EQ(joinedLines(f.Picture1.canvas()), tension);
    // Checks the expected list itself, so that a line dropped from both the list and the page is
    // still noticed: 7 common lines and 15 of the splice make 22.
    EXPECT_EQ(tension.size(), 7u + 22u);
    expectOnePage(f);
    expectGolden("anchorage/form38_tension.txt", f.Picture1.canvas().dump());

    // The report window closes (and is unloaded): `f` is not used any more.
    // Compression in a zone of poor bond, the hooked box still holding the tension value: 18 lines,
    // no share, no hooked length.
    ASSERT_TRUE(d.click("FormImprimir.Command6"));
    ASSERT_TRUE(d.click("FormImprimir.Command3"));
    // Form38 is not calculated again after the options change, so this part tests which lines are
    // printed and not the length for compression. The page has four lines fewer than in tension:
    // the share, the hooked length and a blank line with each.
    ASSERT_TRUE(d.option("Form38.Option4"));
    ASSERT_TRUE(d.option("Form38.Option2"));
    auto& w = app.form<Form38>();
    // Gives the hooked box a text, so that its line is missing because of the compression option
    // and not because the box is empty.
    w.Text7.setText("57");
    // The steps of preview() without its first one, which would click Command1 of Form38 and
    // calculate again.
    ASSERT_TRUE(d.toolbar("Form38", "Imprimir"));
    ASSERT_TRUE(d.type("FormImprimir.Text2", "Viga V1"));
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    auto& page = app.form<report::FormImprimir>();  // the report window was loaded again
    const std::vector<std::string> compression = header("Emendas das Barras das Armaduras") + top +
                                                 std::vector<std::string>{
                                                     "Tipo de solicitação: Compressão",
                                                     "",
                                                     "Armadura em zona de má aderência",
                                                     "",
                                                     "Área da armadura calculada: As,cal= 6 cm2",
                                                     "Área da armadura existente: Ase= 8 cm2",
                                                     "",
                                                     "",
                                                     "SOLUÇÃO:",
                                                     "",
                                                     "Comprimento de emenda com extremidade reta: lo= 82 cm",
                                                 };
    EXPECT_EQ(joinedLines(page.Picture1.canvas()), compression);
    EXPECT_EQ(compression.size(), 7u + 18u);
    expectOnePage(page);
    expectGolden("anchorage/form38_compression.txt", page.Picture1.canvas().dump());
}

// A list with no selection prints nothing after its label, and blank length boxes (a calculation
// that stopped) print their blank unchanged before " cm".
TEST_F(AnchorageReport, EmptyListAndBlankLengths)
{
    common("Form36", "Nervurado", "10");
    retype("Form36.Text4", "4");
    ASSERT_TRUE(d.click("Form36.Command1"));
    // The lists emptied after a successful calculation; the next one stops at the bar surface and
    // leaves both boxes blank, "Imprimir" still enabled.
    auto& w = app.form<Form36>();
    // Index -1 means no selection. preview() then clicks Command1 again, and that calculation is
    // the one that stops.
    w.List1.setListIndex(-1);
    w.List2.setListIndex(-1);
    auto& f = preview("Form36");
    // Both lists are empty but one message comes, about the surface: the checks stop at the first
    // fault. The count is asserted first because the next line reads through the message.
    ASSERT_EQ(d.uncheckedMessages(), 1);
    EXPECT_EQ(d.nextUncheckedMessage()->text, "Escolha o tipo de aço.");
    d.markMessageChecked();
    // The box holds one blank and not an empty text, which decides the spacing of the length lines
    // below.
    EXPECT_EQ(w.Text6.text(), " ");
    const std::vector<std::string> lines = joinedLines(f.Picture1.canvas());
    ASSERT_EQ(lines.size(), 7u + 18u);
    EXPECT_EQ(lines[7 + 4], "Conformação superficial: Aço");  // trailing blank of the label dropped
    // The empty item leaves two blanks, the one ending the label and the one before "mm". The
    // length lines have three, as the blank of the box comes between the same two.
    EXPECT_EQ(lines[7 + 5], "Diâmetro das barras=  mm");
    EXPECT_EQ(lines[7 + 15], "Comprimento de ancoragem reta: lb,nec=   cm");
    EXPECT_EQ(lines[7 + 17], "Comprimento de ancoragem com gancho: lb,nec=   cm");
    // The items as drawn: the label, the blank of the box, then " cm".
    const auto& printed = f.Picture1.canvas().printedLines();
    ASSERT_EQ(printed.size(), 7u + 18u);
    // The joined line cannot tell which item a blank belongs to, so the items are looked at one by
    // one: the box must be drawn as it stands, neither trimmed nor skipped.
    const auto& straight = printed[7 + 15].items;
    ASSERT_EQ(straight.size(), 3u);
    EXPECT_EQ(straight[1].text, " ");
    EXPECT_EQ(straight[2].text, " cm");
    expectGolden("anchorage/form36_blank.txt", f.Picture1.canvas().dump());
}

} // namespace
} // namespace zirta::beams
