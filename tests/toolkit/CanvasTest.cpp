// Canvases: printing report lines (items, print columns, the printed-line record), the scale,
// the display list and its dump, picture boxes and the printer.
#include "TestForms.h"

#include <gtest/gtest.h>

namespace zirta::ui {
namespace {

// Arial 8 pt: the average character is 904/2048 em = 70.625 twips, a line 2288/2048 em = 178.75.
constexpr double column8 = 904.0 * 160 / 2048;
// 160 is the 8 pt em in twips, at 20 twips a point; 2048 is the number of font units in an em.
constexpr double arialLine8 = 2288.0 * 160 / 2048;

// Sets the font that column8 and arialLine8 are computed for; with another font or size the
// expected positions below would not hold.
Canvas& page(Canvas& c)
{
    c.setSurfaceSize(11000, 8340);
    c.setFont(Font{"Arial", 8});
    return c;
}

TEST(Printing, ItemsColumnsAndTheRecord)
{
    Canvas c;
    page(c);
    c.setCurrentX(560);
    c.print({"Largura b= ", "20", " cm", tab(40), "Altura h= ", "40", " cm"});
    ASSERT_EQ(c.printedLines().size(), 1u);
    // The record shows a column jump as one tab character, whatever distance it covered on the
    // page.
    EXPECT_EQ(c.printedLines()[0].joined(), "Largura b= 20 cm\tAltura h= 40 cm");
    EXPECT_EQ(c.printedLines()[0].x, 560);
    EXPECT_TRUE(c.hasPrintedLine("Largura b= 20 cm\tAltura h= 40 cm"));
    // The text after the jump starts at column 40.
    const auto& ops = c.ops();
    // Seven items give six texts, because the jump draws nothing; index 3 is therefore the first
    // text after it.
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[3].text, "Altura h= ");
    // Columns count from 1 and from the left edge, not from the starting 560: column 40 begins at
    // 39 x 70.625 = 2754.375 twips.
    EXPECT_DOUBLE_EQ(ops[3].x1, 39 * column8);
    EXPECT_DOUBLE_EQ(ops[3].y1, 0);
    // The line ended its row.
    EXPECT_DOUBLE_EQ(c.currentY(), arialLine8);
    EXPECT_DOUBLE_EQ(c.currentX(), 0);
}

TEST(Printing, AColumnAlreadyPassedContinuesOnTheNextRow)
{
    Canvas c;
    page(c);
    c.print({"Uma linha longa que passa da coluna dez", tab(10), "x"});
    const DrawOp& x = c.ops().back();
    EXPECT_EQ(x.text, "x");
    // Column 10 begins at 635.625 twips, which the long text has already passed, so the jump drops
    // one row and lands there.
    EXPECT_DOUBLE_EQ(x.x1, 9 * column8);
    EXPECT_DOUBLE_EQ(x.y1, arialLine8);
    // Two rows are used up, one by the jump and one by the end of the print: 2 x 178.75 = 357.5.
    EXPECT_DOUBLE_EQ(c.currentY(), 2 * arialLine8);
    ASSERT_EQ(c.printedLines().size(), 1u); // still one printed line
    EXPECT_EQ(c.printedLines()[0].joined(), "Uma linha longa que passa da coluna dez\tx");
}

TEST(Printing, AtTheColumnExactlyStaysOnTheRow)
{
    Canvas c;
    page(c);
    // The boundary case: a position equal to the column's start does not count as passed, so no
    // row is added.
    c.setCurrentX(9 * column8);
    c.print({tab(10), "y"});
    EXPECT_DOUBLE_EQ(c.ops().back().y1, 0);
}

struct Joined {
    std::vector<PrintItem> items;
    const char* expect;
};

class JoinedLines : public ::testing::TestWithParam<Joined> {};

TEST_P(JoinedLines, AsTheScenarioStepReadsThem)
{
    Canvas c;
    page(c);
    c.print(GetParam().items);
    EXPECT_EQ(c.printedLines().back().joined(), GetParam().expect);
}

// Besides plain joining, the table fixes the edge cases: blanks at the end are dropped, whether
// typed or from spc, but leading and inner ones stay, so " .95 " after "Beta = " leaves two
// blanks. Each of two jumps in a row gives its own tab, and quotes pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, JoinedLines,
    ::testing::Values(Joined{{"Gamac= ", "1.4", spc(5), "Gamas= ", "1.15"}, "Gamac= 1.4     Gamas= 1.15"},
                      Joined{{"Beta = ", num(" .95 ")}, "Beta =  .95"},         // trailing blank dropped
                      Joined{{" "}, ""},                                         // a blank line
                      Joined{{}, ""},
                      Joined{{"a", tab(5), tab(9), "b"}, "a\t\tb"},
                      Joined{{"x", spc(3)}, "x"},
                      Joined{{"\"q\""}, "\"q\""}));

TEST(Printing, ContinuedLinesAreOneLine)
{
    Canvas c;
    page(c);
    // The true argument keeps the line open, so the next print continues the same row and the same
    // record; that second call, without it, closes both.
    c.print({"Armadura: "}, true);
    c.print({num(" 3 "), "barras"});
    c.print({"next"});
    ASSERT_EQ(c.printedLines().size(), 2u);
    EXPECT_EQ(c.printedLines()[0].joined(), "Armadura:  3 barras");
    // Three prints but two records: "next" sits one row down, not two.
    EXPECT_DOUBLE_EQ(c.printedLines()[1].y, arialLine8);
    EXPECT_DOUBLE_EQ(c.currentY(), 2 * arialLine8);
}

TEST(Printing, BoldFontsAndClearing)
{
    Canvas c;
    page(c);
    c.setFontBold(true);
    c.print({"RELATÓRIO"});
    // Each drawn text carries the font in force when it was printed, so later changes do not
    // restyle it.
    EXPECT_TRUE(c.ops().back().font.bold);
    c.setFontBold(false);
    c.print({"x"});
    EXPECT_FALSE(c.ops().back().font.bold);
    // Clearing empties both the display list and the printed-line record, and takes the print
    // position back to the origin.
    c.cls();
    EXPECT_TRUE(c.ops().empty());
    EXPECT_TRUE(c.printedLines().empty());
    EXPECT_EQ(c.currentX(), 0);
    EXPECT_EQ(c.currentY(), 0);
}

TEST(Scale, UserUnitsMapOntoTheSurface)
{
    Canvas c;
    c.setSurfaceSize(1000, 500);
    EXPECT_EQ(c.scaleWidth(), 1000); // twips
    // 1000 twips over 100 units and 500 over 50 make 10 twips a unit both ways, so x 10 is stored
    // as 100 and y 20 as 200. The display list holds twips, while the print position stays in user
    // units.
    c.scale(0, 0, 100, 50);
    c.line(10, 10, 20, 20);
    EXPECT_DOUBLE_EQ(c.ops()[0].x1, 100);
    EXPECT_DOUBLE_EQ(c.ops()[0].y2, 200);
    EXPECT_EQ(c.currentX(), 20);
    c.setSurfaceSize(2000, 1000); // a user scale stretches with the surface
    EXPECT_EQ(c.scaleWidth(), 100);
    // 2000 twips over the same 100 units is now 20 twips a unit.
    EXPECT_DOUBLE_EQ(c.toTwipsX(10), 200);

    // The named units have a fixed size, whatever the surface: 1440 / 2.54 twips for a centimetre,
    // 15 for a pixel.
    c.setScaleMode(scaleMode::Centimeters);
    EXPECT_DOUBLE_EQ(c.toTwipsX(2), 2 * 1440 / 2.54);
    c.setScaleMode(scaleMode::Pixels);
    EXPECT_DOUBLE_EQ(c.toTwipsY(2), 30);
    c.scaleReset();
    EXPECT_EQ(c.scaleWidth(), 2000);

    // A scale that nearly equals twips, as the report page uses.
    c.setSurfaceSize(8000, 8340);
    c.setScaleHeight(8340);
    c.setScaleWidth(0.99 * 8000);
    // 7920 units span the 8000 twips, so one unit is slightly more than a twip.
    EXPECT_DOUBLE_EQ(c.toTwipsX(0.99 * 8000), 8000);
}

TEST(Drawing, ShapesCarryThePenAndFill)
{
    Canvas c;
    c.setSurfaceSize(5895, 3015);
    c.setDrawWidth(2);
    c.line(2025, 227, 3175, 2527, std::nullopt, LineKind::Box);
    // Set after the box on purpose: the box must keep the fill state it was drawn with, and only
    // the circle is filled.
    c.setFillStyle(0);
    c.circle(2600, 1377, 57.5);
    c.setDrawWidth(1);
    c.line(0, 0, 10, 10, colors::red, LineKind::FilledBox);
    EXPECT_EQ(c.currentX(), 10); // the print position follows the last end point
    c.setDrawStyle(1);
    c.lineTo(20, 0);
    c.pset(5, 5);
    const auto& ops = c.ops();
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(ops[0].type, DrawOp::Type::Box);
    EXPECT_FALSE(ops[0].filled); // transparent fill at the time
    EXPECT_EQ(ops[0].width, 2);
    EXPECT_EQ(ops[1].type, DrawOp::Type::Circle);
    EXPECT_TRUE(ops[1].filled);
    EXPECT_EQ(ops[1].radius, 57.5);
    EXPECT_TRUE(ops[2].filled);
    // A filled box takes its fill from the colour passed for the line.
    EXPECT_EQ(ops[2].fillColor, colors::red);
    EXPECT_EQ(ops[3].x1, 10);    // lineTo from the print position
    EXPECT_EQ(ops[3].style, 1);
    EXPECT_EQ(ops[4].type, DrawOp::Type::Point);
}

TEST(Drawing, DumpOfTheDisplayList)
{
    Canvas source;
    source.setSurfaceSize(1000, 500);
    source.setDrawWidth(2);
    source.line(10, 20, 30, 40.5);
    source.setFont(Font{"Arial", 8, true});
    source.setCurrentX(5);
    source.setCurrentY(6);
    source.print({num(" 20 ")});

    Canvas target;
    target.setSurfaceSize(2000, 2000);
    target.setFillStyle(0);
    target.setFillColor(colors::black);
    target.circle(100, 100, 15);
    target.setCurrentY(300);
    target.paintPicture(source, 560, target.currentY());
    // Inside the braces positions stay in the source's own coordinates. The text keeps both its
    // blanks here, unlike in the printed-line record, and "bold" appears only when set.
    EXPECT_EQ(target.dump(), "size 2000x2000 back=FFFFFF\n"
                             "circle 100,100 r=15 color=000000 width=1 fill=000000\n"
                             "picture 560,300 1000x500 {\n"
                             "  line 10,20 30,40.5 color=000000 width=2\n"
                             "  text 5,6 \" 20 \" font=\"Arial\" 8 bold color=000000\n"
                             "}\n");
    // The painted image is a snapshot: later drawing on the source does not reach the target.
    source.cls();
    EXPECT_NE(target.dump().find("line 10,20"), std::string::npos);
    EXPECT_EQ(source.dumpPrintedLines(), "");
}

class PictureForm : public Form {
public:
    explicit PictureForm(Application& app) : Form(app)
    {
        Picture1.move(0, 0, 5895, 3015);
        Picture1.setBackColor(colors::white);
        Picture2.setBorderStyle(0);
        Picture2.move(0, 0, 1000, 1000);
    }
    // Members are built before the constructor body runs, so the body can already move and colour
    // both boxes.
    PictureBox Picture1{*this, "Picture1"};
    PictureBox Picture2{*this, "Picture2"};
};

TEST(PictureBoxes, CanvasFollowsTheBox)
{
    Application app;
    app.registerForm<PictureForm>("PictureForm");
    auto& f = app.form<PictureForm>();
    // A 2-pixel border on each side of a fixed-single box.
    EXPECT_DOUBLE_EQ(f.Picture1.canvas().surfaceWidth(), 5895 - 60);
    // The 60 above is 2 sides x 2 pixels x 15 twips; without a border the canvas is as wide as the
    // box.
    EXPECT_DOUBLE_EQ(f.Picture2.canvas().surfaceWidth(), 1000);
    EXPECT_EQ(f.Picture1.canvas().backColor(), colors::white);
    f.Picture1.setFontName("Arial");
    f.Picture1.setFontSize(8);
    EXPECT_EQ(f.Picture1.canvas().font().name, "Arial");
    int images = 0;
    struct Counter : Observer {
        int* n;
        // Adds 1 for an image change and 0 for other properties, so notices of another kind do not
        // disturb the count.
        void controlChanged(Control&, std::string_view p) override { *n += p == prop::Image; }
    } counter;
    counter.n = &images;
    app.addObserver(&counter);
    f.Picture1.canvas().line(0, 0, 10, 10);
    f.Picture1.canvas().print({"a"});
    // One notice for each drawing call: the line and the print.
    EXPECT_EQ(images, 2);
    // The observer is a local that is destroyed before the application, so it must be unregistered
    // first.
    app.removeObserver(&counter);
    // The canvas keeps its image when the window is hidden and shown.
    f.show();
    f.hide();
    f.show();
    EXPECT_EQ(f.Picture1.canvas().ops().size(), 2u);
    EXPECT_TRUE(f.Picture1.canvas().hasPrintedLine("a"));
}

TEST(PrinterPages, PagesCopiesAndTheKeptDocument)
{
    Application app;
    Printer& p = app.printer();
    EXPECT_DOUBLE_EQ(p.surfaceWidth(), 11906); // A4 portrait
    p.setScaleMode(scaleMode::Centimeters);
    p.setCopies(2);
    p.setCurrentX(10);
    p.setCurrentY(1);
    p.print({num(" 1 ")});
    EXPECT_DOUBLE_EQ(p.ops()[0].x1, 10 * 1440 / 2.54);
    p.newPage();
    // A new page raises the page number and starts with an empty display list.
    EXPECT_EQ(p.page(), 2);
    EXPECT_TRUE(p.ops().empty());
    EXPECT_EQ(p.scaleMode(), scaleMode::Centimeters); // the drawing state stays
    p.print({num(" 2 ")});
    EXPECT_TRUE(p.endDoc());
    ASSERT_EQ(app.keptPrints()->documents().size(), 1u);
    const PrintDocument& doc = app.keptPrints()->documents()[0];
    // newPage closed the first page, and endDoc adds the current one before handing the document
    // over.
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(doc.copies, 2);
    ASSERT_FALSE(doc.pages[1]->ops.empty());
    EXPECT_EQ(doc.pages[1]->ops[0].text, " 2 ");
    EXPECT_FALSE(p.endDoc()); // nothing drawn since: nothing printed
    p.setOrientation(2);
    // Landscape swaps the A4 sides, so the width becomes the long one.
    EXPECT_DOUBLE_EQ(p.surfaceWidth(), 16838);
}

} // namespace
} // namespace zirta::ui
