#include "report/FormImprimir.h"
#include "report/OutsideReports.h"
#include "report/ReportRegistration.h"

#include "ReportTestSupport.h"
#include "StandInWindows.h"

#include "shared/ProgramState.h"

#include <gtest/gtest.h>

namespace zirta::report {
namespace {

using testing::DeflectionForm;
using testing::Form41;
using testing::Form42;

// The report reads the windows and the force table when a page is drawn, so a test sets its boxes
// and options before calling preview().
struct StairReports : ::testing::Test {
    ui::Application app;
    ui::Driver d{app};

    StairReports()
    {
        registerWindows(app);
        app.registerForm<Form41>("Form41");
        app.registerForm("Form41b", [](ui::Application& a) { return std::make_unique<DeflectionForm>(a); });
        app.registerForm<Form42>("Form42");
        app.registerForm("Form42b", [](ui::Application& a) { return std::make_unique<DeflectionForm>(a); });
        shared::programState().reset();
        // Distinct forces: component i of section j is i + j / 10, with a negative normal force at
        // the base and a force below 1 at the top.
        auto& r = shared::programState().ResultadosEscada;
        // r(2, 1) becomes 2.1 and r(6, 9) becomes 6.9, so a printed number names the cell it came
        // from and a swapped row or column shows as a wrong value.
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 9; ++j)
                r(i, j) = i + j / 10.0;
        // These two cells cover the number format: a minus sign takes the place of the blank
        // before a positive number ("N = -12.5" against "Vy =  2.1"), and 0.45 is printed as
        // ".45".
        r(1, 1) = -12.5;
        r(2, 2) = 0.45;
    }
    // The state outlives the fixture, so forces left here would reach the next test of the same
    // process.
    ~StairReports() override { shared::programState().reset(); }

    Form41& helical()
    {
        auto& w = app.form<Form41>();
        // Entry i - 1 goes into box i: "25" in Text1 is printed as fck, "1.2" in Text9 as the
        // width b and "0.15" in Text10 as the thickness h.
        const char* texts[] = {"25", "23800", "2.5", "180", "2.5", "3.2", "2", "3", "1.2", "0.15"};
        for (int i = 1; i <= 10; ++i)
            w.Text(i).setText(texts[i - 1]);
        app.show("Form41b");
        // Found by name because Form41b and Form42b share one class, so the type alone does not
        // tell them apart.
        app.find("Form41b")->control("Text13")->as<ui::TextBox>()->setText("0.42");
        return w;
    }
    Form42& selfSupporting()
    {
        auto& w = app.form<Form42>();
        // Text13 gets "2.5" here, while the box of the same name in Form42b gets "1.07" below; the
        // two values differ so that a report reading the wrong window is noticed.
        const char* texts[] = {"30", "26000", "2", "2.4", "1.2", "2.6", "2.5", "3", "0.12", "0.15", "3.1", "3.2",
                               "2.5", "3"};
        for (int i = 1; i <= 14; ++i)
            w.Text(i).setText(texts[i - 1]);
        app.show("Form42b");
        app.find("Form42b")->control("Text13")->as<ui::TextBox>()->setText("1.07");
        return w;
    }
    FormImprimir& preview(const std::string& key)
    {
        app.show(key);
        app.show("FormImprimir");
        auto& f = app.form<FormImprimir>();
        // The report window finds the report to print by the key in Text3, so it must be written
        // before Command1 is pressed.
        f.Text3.setText(key);
        app.find(key)->setEnabled(false);
        // EXPECT rather than ASSERT, because the fatal assertions of GoogleTest return without a
        // value and this function must return the window.
        EXPECT_TRUE(d.type("FormImprimir.Text2", "Escada E1"));
        EXPECT_TRUE(d.click("FormImprimir.Command1"));
        return f;
    }
    static std::vector<std::string> reportLines(const FormImprimir& f)
    {
        // The report's own lines: without the header of page 1 or the blank line of later pages.
        auto l = testing::lines(f.Picture1.canvas());
        // A full page holds 39 printed lines, which leaves 32 of the report's own on page 1 (39 -
        // 7) and 38 on a later page (39 - 1). The canvas must hold at least the lines removed
        // here.
        l.erase(l.begin(), l.begin() + (f.PaginaAtual == 1 ? 7 : 1));
        return l;
    }
};

TEST_F(StairReports, HelicalWithOneOptionOfEachPair)
{
    auto& w = helical();
    w.Option1.setValue(true);
    w.Option3.setValue(true);
    auto& f = preview("Form41");
    EXPECT_EQ(f.TituloModulo, "Cálculo de esforços em vigas, rampas e escadas helicoidais");
    EXPECT_EQ(f.Text22.text(), "2");
    EXPECT_TRUE(f.Command5.enabled());
    auto page1 = reportLines(f);
    ASSERT_EQ(page1.size(), 32u);
    EXPECT_EQ(page1[1], "Resistência característica à compressão: fck= 25 MPa");
    EXPECT_EQ(page1[10], "Sentido de subida: horário");
    EXPECT_EQ(page1[12], "Extremidades engastadas");
    EXPECT_EQ(page1[15], "Largura b = 1.2 m\tEspessura h = 0.15 m");
    EXPECT_EQ(page1[18], "Permanente: g = 2 kN/m2\tAcidental: q = 3 kN/m2");
    EXPECT_EQ(page1[22], "Esforços na base:");
    EXPECT_EQ(page1[23], "Esforço normal N = -12.5  kN");
    EXPECT_EQ(page1[24], "Esforço cortante Vy =  2.1  kN");
    // Section 1 is the base and section 2 the top, so the page break falls right after r(1, 2) =
    // 1.2 and page 2 goes on with r(2, 2).
    EXPECT_EQ(page1.back(), "Esforço normal N =  1.2  kN"); // first line of the top section
    testing::expectGolden("helical_page1.txt", f.Picture1.canvas().dumpPrintedLines());

    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    auto page2 = reportLines(f);
    // With one option of each pair the report has 63 lines of its own, 32 of them on page 1.
    ASSERT_EQ(page2.size(), 63u - 32u);
    EXPECT_EQ(page2.front(), "Esforço cortante Vy =  .45  kN");
    EXPECT_EQ(page2[4], "Momento fletor Mz =  6.2  kNm");
    EXPECT_EQ(page2.back(), "Flecha máxima = 0.42 cm");
    EXPECT_TRUE(f.Picture1.canvas().hasPrintedLine("Momento Mxe =  4.4  kNm"));
    EXPECT_TRUE(f.Picture1.canvas().hasPrintedLine("Força Rz =  3.5  kN"));
    testing::expectGolden("helical_page2.txt", f.Picture1.canvas().dumpPrintedLines());
    // On the last page the button can still be pressed, but the page stays the same.
    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    EXPECT_EQ(f.PaginaAtual, 2);
}

// A line of an option that is not selected is neither drawn nor counted.
TEST_F(StairReports, LineCountsFollowTheOptions)
{
    // Option buttons in one container exclude each other, so the case with four options on needs
    // windows that give each button its own frame.
    app.registerForm<testing::LooseStairForm<10>>("Form41");
    app.registerForm<testing::LooseStairForm<14>>("Form42");
    struct Case {
        bool o1, o2, o3, o4;
        std::size_t helical, selfSupporting;
    };
    // The counts start at 61 and 98 lines without options, and a selected option adds one. Up to
    // 70 lines (32 + 38) fit on two pages, so 65 still gives two, while 98 to 102 need a third.
    for (const Case& c : {Case{false, false, false, false, 61, 98}, Case{true, false, false, true, 63, 100},
                          Case{false, true, true, false, 63, 100}, Case{true, true, true, true, 65, 102},
                          Case{true, true, false, false, 63, 100}}) {
        for (const char* key : {"Form41", "Form42"}) {
            const bool isHelical = std::string(key) == "Form41";
            ui::Form& w = app.load(key);
            for (int i = 1; i <= 4; ++i) {
                const bool on[] = {c.o1, c.o2, c.o3, c.o4};
                w.control("Option" + std::to_string(i))->as<ui::OptionButton>()->setValue(on[i - 1]);
            }
            auto& f = preview(key);
            std::size_t total = 0;
            const int pages = f.NumeroPaginas;
            for (int p = 1; p <= pages; ++p) {
                total += reportLines(f).size();
                if (p < pages) {
                    ASSERT_TRUE(d.click("FormImprimir.Command5"));
                }
            }
            EXPECT_EQ(total, isHelical ? c.helical : c.selfSupporting) << key;
            EXPECT_EQ(f.NumeroPaginas, isHelical ? 2 : 3) << key;
            // Both windows are unloaded so that the next case starts with no option selected and
            // the report on page 1.
            app.unload("FormImprimir");
            app.unload(key);
        }
    }
}

TEST_F(StairReports, HelicalWithoutOptionsKeepsTheBlankLines)
{
    helical();
    auto& f = preview("Form41");
    auto page1 = reportLines(f);
    ASSERT_GE(page1.size(), 15u);
    EXPECT_EQ(page1[8], "Altura de piso a piso H = 3.2 m");
    // Only the option lines drop out, not the blank lines around them: three blanks now follow
    // each other and the section title moves up from index 14 to 12.
    EXPECT_EQ(page1[9], "");
    EXPECT_EQ(page1[10], "");
    EXPECT_EQ(page1[11], "");
    EXPECT_EQ(page1[12], "Seção transversal:");
    for (const std::string& l : page1) {
        EXPECT_EQ(l.find("Sentido"), std::string::npos);
        EXPECT_EQ(l.find("Extremidades"), std::string::npos);
    }
    // Blank layout lines are a text of one blank, drawn at the margin.
    const ui::PrintedLine& blank = f.Picture1.canvas().printedLines()[7 + 9];
    ASSERT_EQ(blank.items.size(), 1u);
    EXPECT_EQ(blank.items[0].text, " ");
    EXPECT_DOUBLE_EQ(blank.x, FormImprimir::kMargem);
}

TEST_F(StairReports, PageShownAgainReadsTheFieldsAsTheyStand)
{
    auto& w = helical();
    auto& f = preview("Form41");
    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    // Box text is printed as it stands, without being read as a number: an empty box leaves a gap
    // before the unit and "abc" appears unchanged.
    w.Text(1).setText("");
    w.Text(2).setText("abc");
    shared::programState().ResultadosEscada(1, 1) = 7;
    ASSERT_TRUE(d.click("FormImprimir.Command4"));
    auto page1 = reportLines(f);
    EXPECT_EQ(page1[1], "Resistência característica à compressão: fck=  MPa");
    EXPECT_EQ(page1[2], "Módulo secante: Ecs= abc MPa");
    EXPECT_TRUE(f.Picture1.canvas().hasPrintedLine("Esforço normal N =  7  kN"));
}

TEST_F(StairReports, HelicalPrinted)
{
    auto& w = helical();
    w.Option2.setValue(true);
    w.Option4.setValue(true);
    auto& f = preview("Form41");
    ASSERT_TRUE(d.click("FormImprimir.Command6"));
    ASSERT_TRUE(d.click("FormImprimir.Command2"));
    ASSERT_EQ(app.keptPrints()->documents().size(), 1u);
    const auto& doc = app.keptPrints()->documents()[0];
    ASSERT_EQ(doc.pages.size(), 2u);
    std::string dump;
    for (const auto& p : doc.pages)
        dump += ui::Canvas::dump(*p);
    testing::expectGolden("helical_printed.txt", dump);
    // Printing both pages leaves the preview on the page it was showing.
    EXPECT_EQ(f.PaginaAtual, 1);
}

TEST_F(StairReports, SelfSupportingWithOneOptionOfEachPair)
{
    auto& w = selfSupporting();
    w.Option1.setValue(true);
    w.Option3.setValue(true);
    auto& f = preview("Form42");
    EXPECT_EQ(f.TituloModulo, "Cálculo de esforços em escadas autoportantes de dois lances");
    EXPECT_EQ(f.Text22.text(), "3");
    EXPECT_EQ(f.NumeroPaginas, 3);
    EXPECT_TRUE(f.Command5.enabled());
    auto page1 = reportLines(f);
    ASSERT_EQ(page1.size(), 32u);
    EXPECT_EQ(page1[17], "No lance h = 0.12 m\tNo patamar h = 0.15 m");
    EXPECT_EQ(page1[22], "Acidental no lance: q = 2.5 kN/m2");
    EXPECT_EQ(page1.back(), "Momento torçor T =  4.1  kNm");
    testing::expectGolden("self_supporting_page1.txt", f.Picture1.canvas().dumpPrintedLines());

    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    auto page2 = reportLines(f);
    ASSERT_EQ(page2.size(), 38u);
    EXPECT_EQ(page2.front(), "Momento fletor My =  5.1  kNm");
    EXPECT_EQ(page2.back(), "Esforço cortante Vy =  2.6  kN");
    testing::expectGolden("self_supporting_page2.txt", f.Picture1.canvas().dumpPrintedLines());

    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    auto page3 = reportLines(f);
    // The total is 100 lines, of which pages 1 and 2 take 32 + 38 = 70.
    ASSERT_EQ(page3.size(), 100u - 70u);
    EXPECT_EQ(page3.front(), "Esforço cortante Vz =  3.6  kN");
    EXPECT_EQ(page3.back(), "Flecha máxima = 1.07 cm");
    EXPECT_TRUE(f.Picture1.canvas().hasPrintedLine("Momento Mze =  6.9  kNm"));
    testing::expectGolden("self_supporting_page3.txt", f.Picture1.canvas().dumpPrintedLines());
}

TEST_F(StairReports, SelfSupportingWithoutOptions)
{
    selfSupporting();
    auto& f = preview("Form42");
    EXPECT_EQ(f.Text22.text(), "3");
    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    EXPECT_EQ(reportLines(f).size(), 98u - 70u);
}

TEST_F(StairReports, SelfSupportingDrawsBothBoxesNamedText13)
{
    selfSupporting();
    auto& f = preview("Form42");
    EXPECT_TRUE(f.Picture1.canvas().hasPrintedLine("Acidental no lance: q = 2.5 kN/m2"));
    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    EXPECT_TRUE(f.Picture1.canvas().hasPrintedLine("Flecha máxima = 1.07 cm"));
}

TEST_F(StairReports, WindowsThatAreNotOpenReadEmpty)
{
    app.show("Form41");
    // Form41b is registered but never shown here, so the deflection is printed as empty text and
    // the line itself stays.
    auto& f = preview("Form41");
    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    EXPECT_EQ(reportLines(f).back(), "Flecha máxima =  cm");
}

} // namespace
} // namespace zirta::report
