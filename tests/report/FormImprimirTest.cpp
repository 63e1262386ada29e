/*
 * Drives the report window FormImprimir as a user would and checks what its controls and its page
 * canvas then hold. ask() opens the window for a report key, the driver d types and clicks, and a
 * ScopedReport supplies the routine that Command1 runs to draw the page. That routine runs anew
 * for the page to be shown, so it has to stay registered while the buttons are clicked. Command6
 * leads back from the page to the setup, and has to come before the next click on Command1 or
 * Command3, which the preview hides and disables. The page rule QuebraPagina and the registry of
 * report keys are tested directly, without a window.
 */
#include "report/FormImprimir.h"

#include "ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirta::report {
namespace {

using testing::ReportProgram;
using testing::ScopedReport;

struct Preview : ReportProgram {};

// The seven printed lines that open page 1, beginning with the page's opening blank. The title in
// it is the one OnePageReport types, and the 7u in later line counts is the length of this list.
const std::vector<std::string> kHeader = {"", "", "RELATÓRIO DE CÁLCULO - ZIRTA", "Módulo: Módulo de teste",
                                          "Denominação: Exemplo 1", "", ""};

// The state before any preview: the setup controls are visible, and the page with its navigation
// buttons is hidden.
TEST_F(Preview, SetupModeAsDesigned)
{
    auto& f = ask();
    EXPECT_EQ(f.caption(), "  Imprimir");
    EXPECT_FALSE(f.controlBox());
    EXPECT_DOUBLE_EQ(f.clientWidth(), 6930);
    EXPECT_DOUBLE_EQ(f.clientHeight(), 3375);
    // The window is centred on the screen, so the expected position follows from its outer size,
    // not from the client size checked above.
    EXPECT_DOUBLE_EQ(f.left(), (app.screen().width - f.width()) / 2);
    EXPECT_DOUBLE_EQ(f.top(), (app.screen().height - f.height()) / 2);
    EXPECT_EQ(f.Text1.text(), "1");
    EXPECT_EQ(f.Text2.text(), "");
    EXPECT_EQ(f.Text2.maxLength(), 50);
    EXPECT_TRUE(d.hasFocus("FormImprimir.Text2"));
    EXPECT_EQ(f.defaultButton(), &f.Command1);
    EXPECT_EQ(f.PaginaAtual, 1);
    EXPECT_EQ(f.Text11.text(), "1");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Label3, &f.Text2, &f.Label2, &f.Text1, &f.Command1,
                                                              &f.Command2, &f.Command7, &f.Command3})
        EXPECT_TRUE(c->visible()) << c->name();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Text3, &f.Text11, &f.Text22, &f.Picture1,
                                                              &f.Command4, &f.Command5, &f.Command6})
        EXPECT_FALSE(c->visible()) << c->name();
    // Command4 to Command6 are disabled as well as hidden: opening the preview has to show them
    // and also enable those that apply.
    EXPECT_FALSE(f.Command4.enabled());
    EXPECT_FALSE(f.Command5.enabled());
    EXPECT_FALSE(f.Command6.enabled());
    EXPECT_EQ(*d.shown("FormImprimir.Command1"), "Visualizar");
    EXPECT_EQ(*d.shown("FormImprimir.Command2"), "Im&primir");
    EXPECT_EQ(*d.shown("FormImprimir.Command7"), "&Salvar");
    EXPECT_EQ(*d.shown("FormImprimir.Command3"), "&Cancelar");
    EXPECT_EQ(f.Command1.toolTipText(), "Visualizar o relatório antes da impressão");
    EXPECT_EQ(f.Command7.toolTipText(), "Salvar o relatório em arquivo PDF");
    EXPECT_EQ(f.Command4.toolTipText(), "Voltar");
    EXPECT_EQ(f.Command5.toolTipText(), "Avançar");
    // The four buttons stand in one row, left to right.
    EXPECT_EQ(f.Command1.top(), f.Command3.top());
    EXPECT_LT(f.Command1.left(), f.Command2.left());
    EXPECT_LT(f.Command2.left(), f.Command7.left());
    EXPECT_LT(f.Command7.left(), f.Command3.left());
}

// The keyboard order differs from the order on screen: Command7 stands left of Command3 but comes
// after it here.
TEST_F(Preview, TabOrder)
{
    auto& f = ask();
    std::vector<std::string> order;
    ui::Control* c = &f.Text2;
    // Each name is stored before moving on, so six rounds record Text2 and its five successors;
    // where the sixth step leads is not checked.
    for (int i = 0; i < 6; ++i) {
        order.push_back(c->name());
        c = f.nextInTabOrder(c);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Text2", "Text1", "Command1", "Command2", "Command3", "Command7"}));
}

TEST_F(Preview, CopiesTakeDigitsOnly)
{
    auto& f = ask();
    ASSERT_TRUE(d.clear("FormImprimir.Text1"));
    // Emptying the box through the driver is silent, so every beep counted below comes from a
    // refused key.
    EXPECT_EQ(d.beeps(), 0);
    ASSERT_TRUE(d.type("FormImprimir.Text1", "9"));
    ASSERT_TRUE(d.type("FormImprimir.Text1", "-.a"));
    // One beep for each refused character: the minus sign, the point and the letter.
    EXPECT_EQ(d.beeps(), 3);
    ASSERT_TRUE(d.key("FormImprimir.Text1", "Backspace"));
    // Backspace is refused like a letter: it beeps and the "9" stays.
    EXPECT_EQ(d.beeps(), 4);
    EXPECT_EQ(f.Text1.text(), "9");
    ASSERT_TRUE(d.type("FormImprimir.Text1", "95"));
    EXPECT_EQ(f.Text1.text(), "99"); // two characters at most: the third refused with a beep
    EXPECT_EQ(d.beeps(), 5);
}

TEST_F(Preview, TitleTakesFiftyCharacters)
{
    auto& f = ask();
    // 49 letters and "ç" make 50 characters but 51 bytes in UTF-8, so a limit counted in bytes
    // would lose or split the "ç". X and Y are characters 51 and 52 and are dropped.
    ASSERT_TRUE(d.type("FormImprimir.Text2", std::string(49, 'a') + "çXY"));
    EXPECT_EQ(f.Text2.text(), std::string(49, 'a') + "ç");
}

TEST_F(Preview, OnePageReport)
{
    ScopedReport r("Form5", testing::countedReport(3));
    auto& f = ask();
    ASSERT_TRUE(d.type("FormImprimir.Text2", "Exemplo 1"));
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    std::vector<std::string> expected = kHeader;
    for (const char* l : {"Linha  1", "Linha  2", "Linha  3"})
        expected.push_back(l);
    EXPECT_EQ(testing::lines(f.Picture1.canvas()), expected);
    EXPECT_EQ(f.Text22.text(), "1");
    EXPECT_EQ(f.NumeroPaginas, 1);
    EXPECT_FALSE(f.Command4.enabled());
    EXPECT_FALSE(f.Command5.enabled());
    // The driver's click returns false on a disabled control, so the refusal itself is what is
    // asserted.
    ASSERT_FALSE(d.click("FormImprimir.Command5")); // disabled
    // The line texts are compared above; the full dump of the canvas is held against the stored
    // file as well.
    testing::expectGolden("one_page.txt", f.Picture1.canvas().dump());
}

TEST_F(Preview, PreviewCoversTheScreen)
{
    ScopedReport r("Form5", testing::countedReport(3));
    auto& f = ask();
    // Taken before the click, because the preview resizes the window to the screen.
    const double setupWidth = f.width(), setupHeight = f.height();
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    // The setup size is kept as whole numbers, so a fractional width comes back rounded when the
    // preview is left; LeavingThePreviewRestoresTheSetup expects just that.
    EXPECT_EQ(f.LarguraJanela, static_cast<int>(std::round(setupWidth)));
    EXPECT_EQ(f.AlturaJanela, static_cast<int>(std::round(setupHeight)));
    EXPECT_DOUBLE_EQ(f.left(), 0);
    EXPECT_DOUBLE_EQ(f.top(), 0);
    EXPECT_DOUBLE_EQ(f.width(), app.screen().width);
    EXPECT_DOUBLE_EQ(f.height(), app.screen().height);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Label3, &f.Text2, &f.Label2, &f.Text1, &f.Command1,
                                                              &f.Command2, &f.Command7, &f.Command3}) {
        EXPECT_FALSE(c->visible()) << c->name();
    }
    for (ui::CommandButton* b : {&f.Command1, &f.Command2, &f.Command7, &f.Command3})
        EXPECT_FALSE(b->enabled()) << b->name();
    EXPECT_TRUE(f.Picture1.visible());
    EXPECT_TRUE(f.Command6.visible());
    EXPECT_TRUE(f.Command6.enabled());
    EXPECT_FALSE(f.Text11.visible());
    // Buttons in a column left of the page.
    EXPECT_DOUBLE_EQ(f.Command4.left(), 1200);
    EXPECT_DOUBLE_EQ(f.Command5.top(), 960);
    EXPECT_DOUBLE_EQ(f.Command6.top(), 1920);
    EXPECT_DOUBLE_EQ(f.Command6.width(), 855);
    // The page.
    const ui::Canvas& page = f.Picture1.canvas();
    EXPECT_DOUBLE_EQ(f.Picture1.left(), 3720);
    EXPECT_DOUBLE_EQ(f.Picture1.top(), 0);
    EXPECT_DOUBLE_EQ(f.Picture1.height(), 8400);
    // The page takes 97% of what is left of the screen beside it: 12000 - 3720 = 8280, and 0.97 *
    // 8280 = 8031.6.
    EXPECT_DOUBLE_EQ(f.Picture1.width(), 0.97 * (12000 - 3720));
    EXPECT_DOUBLE_EQ(page.scaleHeight(), 8340);
    // 99% of the page's 8031.6 is usable, about 7951 units. The row-breaking tests below choose
    // their texts against this width.
    EXPECT_DOUBLE_EQ(page.scaleWidth(), 0.99 * 0.97 * (12000 - 3720));
    EXPECT_EQ(page.font().name, "Arial");
    EXPECT_EQ(page.font().size, 8);
}

// Line n stands at counter 6 + n. Of 80 lines, 1 to 32 fill page 1 up to counter 38, 33 to 70 take
// counters 39 to 76 on page 2, and 71 to 80 take 77 to 86 on page 3.
TEST_F(Preview, ThreePages)
{
    ScopedReport r("Form5", testing::countedReport(80));
    auto& f = ask();
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    // One canvas serves all pages and is redrawn at a page change. The reference therefore stays
    // good, while the list l has to be fetched again after each click.
    auto& page = f.Picture1.canvas();
    EXPECT_EQ(f.Text22.text(), "3");
    EXPECT_TRUE(f.Command5.enabled());
    EXPECT_FALSE(f.Command4.enabled());
    auto l = testing::lines(page);
    ASSERT_EQ(l.size(), 7u + 32u);
    EXPECT_EQ(l.back(), "Linha  32");

    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    EXPECT_TRUE(f.Command4.enabled());
    EXPECT_EQ(f.PaginaAtual, 2);
    EXPECT_EQ(f.Text11.text(), "2");
    l = testing::lines(page);
    // Pages after the first carry no header, just the opening blank and up to 38 counted lines.
    ASSERT_EQ(l.size(), 1u + 38u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "Linha  33");
    EXPECT_EQ(l.back(), "Linha  70");
    testing::expectGolden("three_pages_page2.txt", page.dumpPrintedLines());

    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    l = testing::lines(page);
    ASSERT_EQ(l.size(), 1u + 10u);
    EXPECT_EQ(l[1], "Linha  71");
    EXPECT_EQ(l.back(), "Linha  80");

    // On the last page "Avançar" changes nothing and stays enabled.
    const std::string before = page.dump();
    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    EXPECT_EQ(f.PaginaAtual, 3);
    // Comparing the whole dump also catches a redraw that would append to the page instead of
    // leaving it alone.
    EXPECT_EQ(page.dump(), before);
    EXPECT_TRUE(f.Command5.enabled());

    ASSERT_TRUE(d.click("FormImprimir.Command4"));
    ASSERT_TRUE(d.click("FormImprimir.Command4"));
    EXPECT_EQ(f.PaginaAtual, 1);
    EXPECT_EQ(testing::lines(page).size(), 7u + 32u);
    // On page 1 "Voltar" changes nothing and stays enabled.
    ASSERT_TRUE(d.click("FormImprimir.Command4"));
    EXPECT_EQ(f.PaginaAtual, 1);
    EXPECT_EQ(f.Text11.text(), "1");
    EXPECT_TRUE(f.Command4.enabled());
}

// Pages are not stored: showing one means running the routine again with PaginaAtual set to it.
// Forty lines end at counter 46, so there are two pages, and the sequence seen is 1, 2, then 1
// again.
TEST_F(Preview, EveryPageChangeRunsTheReportAgain)
{
    // Declared before the ScopedReport, whose routine refers to both variables, so that they
    // outlive it.
    int runs = 0;
    std::string seen;
    ScopedReport r("Form5", [&](FormImprimir& f) {
        ++runs;
        seen += std::to_string(f.PaginaAtual);
        testing::countedReport(40)(f);
    });
    ask();
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    ASSERT_TRUE(d.click("FormImprimir.Command5")); // last page: no run
    ASSERT_TRUE(d.click("FormImprimir.Command4"));
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(seen, "121");
}

// The page rule of the preview: page n holds the counter values 38 (n - 1) + 1 to 38 n, and one
// call moves at most one page on.
TEST(QuebraPagina, Boundaries)
{
    struct Case {
        std::int16_t linha, pagina, expected;
    };
    // Each page is tried at its last counter and the one after it: 38 and 39, 76 and 77, 114 and
    // 115. {77, 1} gives 2 although counter 77 belongs to page 3, as one call makes one step.
    // Counters of zero and below leave the page as it is.
    for (const Case& c : {Case{7, 1, 1}, Case{38, 1, 1}, Case{39, 1, 2}, Case{76, 2, 2}, Case{77, 2, 3},
                          Case{77, 1, 2}, Case{114, 3, 3}, Case{115, 3, 4}, Case{0, 1, 1}, Case{-5, 1, 1}}) {
        // Copies, because the call writes the page into its argument; the counter has to come back
        // unchanged.
        std::int16_t linha = c.linha, pagina = c.pagina;
        FormImprimir::QuebraPagina(linha, pagina);
        EXPECT_EQ(pagina, c.expected) << c.linha << "/" << c.pagina;
        EXPECT_EQ(linha, c.linha);
    }
}

// Reports of n counted lines: the last one falls on page ceil((n + 6) / 38) (counter 6 + n).
TEST_F(Preview, PageCountsAtTheBoundaries)
{
    struct Case {
        int lines;
        const char* pages;
    };
    // 32 lines: the last at counter 38 (page 1), then the counter 39 opens a page of its own.
    for (const Case& c : {Case{31, "1"}, Case{32, "2"}, Case{33, "2"}, Case{69, "2"}, Case{70, "3"}, Case{71, "3"}}) {
        ScopedReport r("Form5", testing::countedReport(c.lines));
        auto& f = ask();
        // Leaving the preview keeps the page total in Text22, so it is emptied here; otherwise a
        // total left from the round before could pass for this one.
        f.Text22.setText("");
        ASSERT_TRUE(d.click("FormImprimir.Command1"));
        EXPECT_EQ(f.Text22.text(), c.pages) << c.lines << " lines";
        // Back to the setup, where Command1 can be clicked again in the next round.
        ASSERT_TRUE(d.click("FormImprimir.Command6"));
    }
}

// A counted line takes the rows it needs on the preview page (Arial 8 on the 12000-twip screen,
// the page 7951 units wide, a column 70.4 units): the rows beyond its first are counted, and a line
// without room for all its rows below its counter begins the next page, whose first counted row is
// row 1 (row 0 is the page's opening blank). Filler lines bring the counter to `linha` first.
TEST_F(Preview, ACountedLineCountsItsRowsAndStaysOnItsPage)
{
    // 931 units, 7023 and 7981 units of Arial 8: the second fits a row from the margin, the third not.
    const std::string a10 = std::string(10, 'a') + " ", x88(88, 'x'), x100(100, 'x');
    struct Case {
        const char* name;
        std::vector<ui::PrintItem> items;
        std::int16_t linha;      // the counter the line is printed at
        std::int16_t page;       // the page it stands on
        std::int16_t linhaDepois; // the counter at its last row
        int firstRow;            // its first row on that page
        int rows;
    };
    // Traces: "a" already passes column 3, so "b" takes a second row. From counter 37 that ends at
    // 38; from 38 the second row would be 39, so the whole line moves to page 2 and takes 39 and
    // 40. In the first text case 931 + 7023 = 7954 units exceed 7951, so the second text goes to
    // the next row. A text of 7981 units fits no row and stays where it is, and only what follows
    // it moves down.
    const Case cases[] = {
        {"one row at the foot", {"a"}, 38, 1, 38, 38, 1},
        {"a column jump past its column, one row before the foot", {"a", ui::tab(3), "b"}, 37, 1, 38, 37, 2},
        {"a column jump past its column at the foot", {"a", ui::tab(3), "b"}, 38, 2, 40, 1, 2},
        {"a column jump past its column at the foot of page 2", {"a", ui::tab(3), "b"}, 76, 3, 78, 1, 2},
        {"only the blanks after the text reach past the column", {"a", ui::spc(20), ui::tab(11), "b"}, 38, 1, 38, 38, 1},
        {"a text that would pass the right edge", {a10, x88}, 20, 1, 21, 20, 2},
        {"a text wider than a row, then its unit", {a10, x100, " cm"}, 20, 1, 21, 20, 2},
        {"a text wider than a row alone", {a10, x100}, 20, 1, 20, 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written by the routine and read after the clicks. The routine runs once for each page
        // shown, so the values of the last run remain.
        std::int16_t paginaVista = 0, linhaDepois = 0;
        double y0 = 0, y1 = 0;
        ScopedReport r("Form5", [&](FormImprimir& f) {
            std::int16_t linha = 0, pagina = 0;
            f.IniciaRelatorio(linha, pagina);
            // Filler lines are printed until the counter reaches the one wanted, so the case's
            // line starts exactly there.
            for (int i = 1; linha < c.linha; ++i)
                f.reportLine(linha, pagina, {"Linha ", numero(i)});
            // On a later page the fillers of page 1 are not drawn, so this position is just below
            // the opening blank, which gives first row 1.
            const double antes = f.Picture1.canvas().currentY();
            f.printLine(linha, pagina, c.items);
            // Asked after printing, since printLine may have moved pagina on. Heights are noted
            // just in the run that shows the line's page; in other runs they would say nothing
            // about it.
            if (f.onPage(pagina)) {
                y0 = antes;
                y1 = f.Picture1.canvas().currentY();
                paginaVista = pagina;
            }
            // Read before countLine, which moves the counter past the line; here it still stands
            // at the line's last row.
            linhaDepois = linha;
            f.countLine(linha, pagina);
            f.reportLine(linha, pagina, {"fim"});
            f.endReport(pagina);
        });
        auto& f = ask();
        ASSERT_TRUE(d.click("FormImprimir.Command1"));
        // One click for each page beyond the first, so that the last run is the one that draws the
        // case's line.
        for (int p = 1; p < c.page; ++p)
            ASSERT_TRUE(d.click("FormImprimir.Command5"));
        EXPECT_EQ(paginaVista, c.page);
        EXPECT_EQ(linhaDepois, c.linhaDepois);
        const double h = f.Picture1.canvas().textHeight();
        // Positions are sums of row heights in floating point, so the quotient is rounded to a row
        // number.
        EXPECT_EQ(std::lround(y0 / h), c.firstRow);
        EXPECT_EQ(std::lround((y1 - y0) / h), c.rows);
        ASSERT_TRUE(d.click("FormImprimir.Command6"));
        // The window is closed too, so the next case starts on a new one with nothing left of this
        // page.
        ASSERT_TRUE(d.click("FormImprimir.Command3"));
    }
}

// A title that cannot stand on the row of "Denominação:" begins the next row, and the header then
// counts that row: 31 lines end at counter 37 under the usual header, on page 1; under this one
// they end at 38, the foot of page 1, and the counter after them opens page 2.
// (48 "W" of bold Arial 8 are 7228 units, which fit a row from the margin but not after the label;
// 50 fit no row and stay beside it, passing the edge as the user typed them.)
TEST_F(Preview, ATitleOnARowOfItsOwnIsCounted)
{
    struct Case {
        int w;
        const char* pages;
        std::size_t linesOnPage1; // printed lines: the header's seven and the report's
    };
    // With 5 "W" the 31 lines end at counter 37 and the next counter, 38, is still on page 1. With
    // 48 the title takes a row more, the lines end at 38, and 39 opens page 2.
    for (const Case& c : {Case{5, "1", 7u + 31u}, Case{48, "2", 7u + 31u}, Case{50, "1", 7u + 31u}}) {
        SCOPED_TRACE(c.w);
        ScopedReport r("Form5", testing::countedReport(31));
        auto& f = ask();
        ASSERT_TRUE(d.type("FormImprimir.Text2", std::string(static_cast<std::size_t>(c.w), 'W')));
        ASSERT_TRUE(d.click("FormImprimir.Command1"));
        EXPECT_EQ(f.Text22.text(), c.pages);
        const double h = f.Picture1.canvas().textHeight();
        const auto& ops = f.Picture1.canvas().ops();
        // Collects the largest y1 among the text operations; other kinds of drawing are passed
        // over.
        double fundo = 0;
        for (const ui::DrawOp& op : ops)
            if (op.type == ui::DrawOp::Type::Text)
                fundo = std::max(fundo, op.y1);
        // The last row drawn is row 38 at most: the opening blank and the 38 counted rows.
        EXPECT_LE(std::lround(fundo / h), 38);
        // Printed lines, not rows: a title that moved to a row of its own still belongs to the
        // line of its label, so the number is 38 in all three cases.
        EXPECT_EQ(testing::lines(f.Picture1.canvas()).size(), c.linesOnPage1);
        ASSERT_TRUE(d.click("FormImprimir.Command6"));
        ASSERT_TRUE(d.click("FormImprimir.Command3"));
    }
}

// The preview is left from page 2 on purpose, to show that the current page goes back to 1 and not
// just the layout.
TEST_F(Preview, LeavingThePreviewRestoresTheSetup)
{
    ScopedReport r("Form5", testing::countedReport(80));
    auto& f = ask();
    ASSERT_TRUE(d.type("FormImprimir.Text2", "Viga V1"));
    const double left = f.left(), top = f.top(), width = f.width(), height = f.height();
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    ASSERT_TRUE(d.click("FormImprimir.Command6"));
    // The size returns rounded, because it was kept in whole numbers; the position returns as it
    // was.
    EXPECT_DOUBLE_EQ(f.width(), std::round(width));
    EXPECT_DOUBLE_EQ(f.height(), std::round(height));
    EXPECT_DOUBLE_EQ(f.left(), left);
    EXPECT_DOUBLE_EQ(f.top(), top);
    EXPECT_EQ(f.PaginaAtual, 1);
    EXPECT_EQ(f.Text11.text(), "1");
    // The focus goes to Command2, not to the title box that has it when the window first opens.
    EXPECT_TRUE(d.hasFocus("FormImprimir.Command2"));
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Label3, &f.Text2, &f.Label2, &f.Text1, &f.Command1,
                                                              &f.Command2, &f.Command7, &f.Command3}) {
        EXPECT_TRUE(c->visible()) << c->name();
        EXPECT_TRUE(c->enabled()) << c->name();
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Picture1, &f.Command4, &f.Command5, &f.Command6})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_FALSE(f.Command6.enabled());
    EXPECT_EQ(f.Text2.text(), "Viga V1");
    // The page total survives the return to the setup, unlike the current page.
    EXPECT_EQ(f.Text22.text(), "3");

    // The preview opens again on page 1, "Voltar" disabled.
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    EXPECT_EQ(f.PaginaAtual, 1);
    EXPECT_FALSE(f.Command4.enabled());
    EXPECT_TRUE(f.Command5.enabled());
    // Index 4 is the title line of the header, as in kHeader.
    EXPECT_EQ(testing::lines(f.Picture1.canvas())[4], "Denominação: Viga V1");
}

TEST_F(Preview, EmptyTitle)
{
    ScopedReport r("Form5", testing::countedReport(1));
    auto& f = ask();
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    const ui::PrintedLine& l = f.Picture1.canvas().printedLines()[4];
    // Asserted, not merely expected, because the items are indexed below. An empty title is still
    // printed as an item of its own after the label and one blank.
    ASSERT_EQ(l.items.size(), 3u);
    EXPECT_EQ(l.items[0].text, "Denominação:");
    EXPECT_EQ(l.items[1].kind, ui::PrintItem::Kind::Blanks);
    EXPECT_EQ(l.items[1].count, 1);
    EXPECT_EQ(l.items[2].text, "");
    EXPECT_EQ(f.TituloExemplo, "");
}

TEST_F(Preview, HeaderInBoldAtTheMargin)
{
    ScopedReport r("Form5", testing::countedReport(1));
    auto& f = ask();
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    const ui::Canvas& page = f.Picture1.canvas();
    int bold = 0, regular = 0;
    for (const ui::DrawOp& op : page.ops()) {
        if (op.type != ui::DrawOp::Type::Text)
            continue;
        (op.font.bold ? bold : regular)++;
    }
    EXPECT_EQ(bold, 6); // the title; "Módulo:", the blank, the module; "Denominação:", the blank
    // The two pieces of the single counted line, its word and its number.
    EXPECT_EQ(regular, 2);
    for (std::size_t i = 1; i < page.printedLines().size(); ++i)
        EXPECT_DOUBLE_EQ(page.printedLines()[i].x, FormImprimir::kMargem);
    EXPECT_DOUBLE_EQ(page.printedLines()[0].x, 0);
}

// Keys are compared as they stand: a difference in case, a blank at either end or an added zero
// finds no report, and the routine registered for "Form5" must not run.
TEST_F(Preview, KeysAreExact)
{
    int runs = 0;
    ScopedReport r("Form5", [&](FormImprimir& f) {
        ++runs;
        testing::countedReport(40)(f);
    });
    for (const char* key : {"form5", " Form5", "Form5 ", "FORM5", "Form05", ""}) {
        auto& f = ask(key);
        ASSERT_TRUE(d.click("FormImprimir.Command1"));
        EXPECT_EQ(runs, 0) << key;
        EXPECT_TRUE(f.Picture1.canvas().printedLines().empty()) << key;
        EXPECT_FALSE(f.Command4.enabled());
        EXPECT_FALSE(f.Command5.enabled());
        EXPECT_EQ(f.ChaveRelatorio, key);
        // "&Cancelar" re-enables no window and closes the report window.
        ASSERT_TRUE(d.click("FormImprimir.Command6"));
        ASSERT_TRUE(d.click("FormImprimir.Command3"));
        EXPECT_FALSE(app.isLoaded("FormImprimir"));
        EXPECT_FALSE(app.find("Form5")->enabled()) << key;
        // Cancelling enables the window named by the key, and none of these keys names the one
        // that asked. The test enables it itself, so that the next round starts from the same
        // state.
        app.find("Form5")->setEnabled(true);
    }
}

TEST_F(Preview, UnknownKeyLeavesThePageAsItWas)
{
    ScopedReport r("Form5", testing::countedReport(50));
    auto& f = ask();
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    const std::string drawn = f.Picture1.canvas().dump();
    ASSERT_TRUE(d.click("FormImprimir.Command6"));
    // Text3 carries the key that Command1 looks up, so changing it here turns the next preview
    // into one for an unknown report.
    f.Text3.setText("Form99");
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    EXPECT_EQ(f.Picture1.canvas().dump(), drawn);
    // Fifty lines end at counter 56, on page 2. The total stays from the earlier run, yet Command5
    // is disabled, since no report was run this time.
    EXPECT_EQ(f.Text22.text(), "2");
    EXPECT_EQ(f.NumeroPaginas, 2);
    EXPECT_FALSE(f.Command5.enabled());
}

TEST_F(Preview, RegisteredKeyWithoutRoutineDrawsNothing)
{
    // "Form39" is a key the registry accepts; removing its routine gives the case of a known key
    // with nothing to run.
    unregisterReport("Form39");
    auto& f = ask("Form39");
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    EXPECT_TRUE(f.Picture1.canvas().printedLines().empty());
    EXPECT_EQ(f.Text22.text(), "");
}

TEST_F(Preview, SharedRoutineAndCancelReEnablesTheAskingWindow)
{
    std::string seen;
    // One routine serves three keys and can tell them apart by ChaveRelatorio, which it records
    // here.
    auto routine = [&](FormImprimir& f) { seen += f.ChaveRelatorio + ";"; };
    ScopedReport b("Form22b", routine), c("Form22c", routine), dd("Form22d", routine);
    for (const char* key : {"Form22b", "Form22c", "Form22d"})
        app.registerForm(key, [](ui::Application& a) { return std::make_unique<testing::AskingForm>(a); });
    for (const char* key : {"Form22b", "Form22c", "Form22d"}) {
        ask(key, key);
        // Asking for a report disables the window that asked; cancelling has to undo this for that
        // same window.
        EXPECT_FALSE(app.find(key)->enabled());
        ASSERT_TRUE(d.click("FormImprimir.Command1"));
        ASSERT_TRUE(d.click("FormImprimir.Command6"));
        ASSERT_TRUE(d.click("FormImprimir.Command3"));
        EXPECT_FALSE(app.isLoaded("FormImprimir"));
        EXPECT_TRUE(app.find(key)->enabled()) << key;
    }
    EXPECT_EQ(seen, "Form22b;Form22c;Form22d;");
}

TEST_F(Preview, CancelForAWindowThatIsNotOpen)
{
    auto& f = ask("Form41"); // the helical stair's window is not part of this program
    (void)f;
    ASSERT_TRUE(d.click("FormImprimir.Command3"));
    EXPECT_FALSE(app.isLoaded("FormImprimir"));
    // Cancelling must not load the window named by the key merely to enable it.
    EXPECT_FALSE(app.isLoaded("Form41"));
}

TEST_F(Preview, CancelDiscardsTheWindow)
{
    ScopedReport r("Form5", testing::countedReport(50));
    auto& f = ask();
    ASSERT_TRUE(d.type("FormImprimir.Text2", "Exemplo"));
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    ASSERT_TRUE(d.click("FormImprimir.Command6"));
    (void)f;
    ASSERT_TRUE(d.click("FormImprimir.Command3"));
    // A new window, read through its own reference: the one from the first ask() stood for the
    // window that Command3 closed.
    auto& again = ask();
    EXPECT_EQ(again.Text2.text(), "");
    EXPECT_EQ(again.Text22.text(), "");
    EXPECT_TRUE(again.Picture1.canvas().printedLines().empty());
}

TEST_F(Preview, SaveGivesAdvice)
{
    ask();
    ASSERT_TRUE(d.click("FormImprimir.Command7"));
    const ui::MessageBoxRecord* m = d.nextUncheckedMessage();
    // Stops the test if no message came, before the pointer is used.
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text, "Defina uma impressora virtual(Adobe PDF, PDFCreator) como impressora padrão e clique no "
                       "botão Imprimir para salvar o relatório em um arquivo PDF.");
    EXPECT_EQ(m->style, 48);
    EXPECT_EQ(m->title, "ZIRTA");
    // The advice does not end the dialogue: the report window stays open for printing.
    EXPECT_TRUE(app.isLoaded("FormImprimir"));
}

TEST(ReportRegistry, KeysInDispatchOrder)
{
    // The order of the keys is part of what is fixed here, so an insertion or a removal before one
    // of these places shows as a changed key.
    const auto& keys = reportKeys();
    EXPECT_EQ(keys.front(), "Form10");
    EXPECT_EQ(keys[12], "Form7");
    EXPECT_EQ(keys[33], "Form17");
    EXPECT_EQ(keys.back(), "Form42");
    // Compares each pair of keys once; a repeated key would be found at its second place.
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (std::size_t j = i + 1; j < keys.size(); ++j)
            EXPECT_NE(keys[i], keys[j]);
}

TEST(ReportRegistry, UnknownKeyIsRefused)
{
    EXPECT_THROW(registerReport("Form8", [](FormImprimir&) {}), std::invalid_argument);
    // "Form7" is in the list, so this is refused for its lower-case letter alone.
    EXPECT_THROW(registerReport("form7", [](FormImprimir&) {}), std::invalid_argument);
    EXPECT_THROW(registerReport("FormImprimir", [](FormImprimir&) {}), std::invalid_argument);
    // Looking up an unknown key does not throw as registering does: the result simply tests false.
    EXPECT_FALSE(registeredReport("Form8"));
}

} // namespace
} // namespace zirta::report
