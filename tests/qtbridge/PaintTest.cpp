// A picture box's display list painted on screen, on a bitmap file and on paper.

#include "QtTestSupport.h"

#include "frames/windows/PlaneFrameDrawing.h"
#include "qtbridge/CanvasPainter.h"
#include "qtbridge/Convert.h"
#include "qtbridge/Services.h"
#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace zirta;
using namespace zirta::qt::testing;

namespace {

struct Painting : ::testing::Test {
    Painting() { app.registerForm<EntryForm>("Entry"); }
    QImage grabbed(const ui::Control& c) { return bridge.widget(c)->grab().toImage(); }
    QApplication& qapp = qtApp();
    ui::Application app;
    qt::Bridge bridge{app};
};

bool near(QColor a, QColor b) { return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40; }

TEST_F(Painting, TheDisplayListOfAPictureBoxIsPainted)
{
    auto& f = static_cast<EntryForm&>(app.show("Entry"));
    ui::Canvas& c = f.Picture1.canvas();
    // In twips: a red filled box from pixel (10, 10) to (40, 30), a blue line along y = 60.
    c.line(150, 150, 600, 450, ui::colors::red, ui::LineKind::FilledBox);
    c.setDrawWidth(3);
    c.line(0, 900, 1500, 900, ui::colors::blue);
    const QImage img = grabbed(f.Picture1);
    ASSERT_EQ(img.width(), 100);
    ASSERT_EQ(img.height(), 80);
    EXPECT_TRUE(near(img.pixelColor(25, 20), Qt::red));
    EXPECT_TRUE(near(img.pixelColor(10, 10), Qt::red));
    EXPECT_TRUE(near(img.pixelColor(40, 30), Qt::red));
    EXPECT_TRUE(near(img.pixelColor(5, 5), Qt::white));
    EXPECT_TRUE(near(img.pixelColor(45, 20), Qt::white));
    EXPECT_TRUE(near(img.pixelColor(50, 60), Qt::blue));
    EXPECT_TRUE(near(img.pixelColor(50, 61), Qt::blue)); // three pixels wide
    EXPECT_TRUE(near(img.pixelColor(50, 64), Qt::white));

    // Clearing the picture clears the screen.
    c.cls();
    EXPECT_TRUE(near(grabbed(f.Picture1).pixelColor(25, 20), Qt::white));
}

// The dots at the ends of a dimension line are lines of no length drawn 4 pixels wide: they paint a
// small square around the point.
TEST_F(Painting, AZeroLengthWideLinePaintsADot)
{
    auto& f = static_cast<EntryForm&>(app.show("Entry"));
    ui::Canvas& c = f.Picture1.canvas();
    c.setDrawWidth(4);
    c.line(600, 600, 600, 600, ui::colors::black);
    const QImage img = grabbed(f.Picture1);
    EXPECT_TRUE(near(img.pixelColor(40, 40), Qt::black));
    EXPECT_TRUE(near(img.pixelColor(39, 39), Qt::black));
    EXPECT_TRUE(near(img.pixelColor(45, 45), Qt::white));
}

TEST_F(Painting, AUserScaleIsRespectedAndFontsAreNotScaled)
{
    auto& f = static_cast<EntryForm&>(app.show("Entry"));
    ui::Canvas& c = f.Picture1.canvas();
    // y grows upwards, 10 units across the width: (0, 0) is the lower left corner.
    c.scale(0, 8, 10, 0);
    c.line(0, 0, 2, 2, ui::colors::green, ui::LineKind::FilledBox);
    const QImage img = grabbed(f.Picture1);
    EXPECT_TRUE(near(img.pixelColor(5, 75), QColor(0, 255, 0)));
    EXPECT_TRUE(near(img.pixelColor(5, 5), Qt::white));

    // A text of 24 points is as tall in user units of any size: about 32 pixels of line.
    c.cls();
    c.scaleReset();
    c.setFontName("Arial");
    c.setFontSize(24);
    c.setForeColor(ui::colors::black);
    c.setCurrentX(0);
    c.setCurrentY(0);
    c.print({"H"});
    const QImage text = grabbed(f.Picture1);
    int top = -1, bottom = -1;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < 30; ++x)
            if (text.pixelColor(x, y).lightness() < 100) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
    ASSERT_GE(top, 0);
    // Cap height of Arial is 0.716 em: 24 pt = 32 px, so the H is about 23 pixels tall.
    EXPECT_NEAR(bottom - top + 1, 23, 2);
}

TEST_F(Painting, ALoadedPictureIsPaintedOnTheBitmapFileAsOnScreen)
{
    ui::Canvas c;
    c.setSurfaceSize(1500, 750);
    c.setBackColor(ui::colors::white);
    c.setFillStyle(0);
    c.setFillColor(ui::colors::blue);
    c.circle(750, 375, 300, ui::colors::blue);
    QTemporaryDir dir;
    // The name ends in ".gif"; the file is a Windows bitmap all the same.
    const std::string path = dir.filePath(QStringLiteral("mapa.gif")).toStdString();
    qt::QtPictureSaver saver;
    ASSERT_TRUE(saver.save(*c.image(), path));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    file.close();
    QImage img;
    ASSERT_TRUE(img.load(QString::fromStdString(path), "BMP"));
    EXPECT_EQ(img.size(), QSize(100, 50));
    EXPECT_TRUE(near(img.pixelColor(50, 25), Qt::blue));
    EXPECT_TRUE(near(img.pixelColor(5, 5), Qt::white));
}

TEST_F(Painting, PrintedPagesGoToAPdfFileWithTheirCopies)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("relatorio.pdf"));
    int asked = 0;
    auto chooser = [&](QPrinter& p) {
        ++asked;
        // What the dialog shows before the user chooses: A4, two copies.
        EXPECT_EQ(p.copyCount(), 2);
        EXPECT_EQ(p.pageLayout().pageSize().id(), QPageSize::A4);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    app.setPrinterBackend(std::make_unique<qt::QtPrinterBackend>(chooser));
    ui::Printer& pr = app.printer();
    pr.setCopies(2);
    pr.setScaleMode(ui::scaleMode::Centimeters);
    pr.setCurrentX(2);
    pr.setCurrentY(2);
    pr.print({"RELATÓRIO DE CÁLCULO - ZIRTA"});
    pr.newPage();
    pr.print({"2"});
    ASSERT_TRUE(pr.endDoc());
    EXPECT_EQ(asked, 1);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Two pages, two copies (a PDF file makes no copies of its own).
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 4);
}

// A sheet that lays itself out is drawn again on the paper the dialog ends with: a user who turns
// the A4 landscape sheet into Letter gets the sheet of Letter's size.
TEST_F(Painting, ASheetIsLaidOutOnThePaperTheDialogEndsWith)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("mapa.pdf"));
    app.setPrinterBackend(std::make_unique<qt::QtPrinterBackend>([&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        p.setPageSize(QPageSize(QPageSize::Letter));
        return true;
    }));
    ui::Printer& pr = app.printer();
    pr.setOrientation(2);
    pr.print({"A4"});
    std::vector<std::pair<double, double>> papers;
    pr.setLayOut([&](double w, double h) {
        papers.emplace_back(w, h);
        ui::Canvas c;
        c.setSurfaceSize(w, h);
        c.print({"Letter"});
        return c.image();
    });
    ASSERT_TRUE(pr.endDoc());
    ASSERT_EQ(papers.size(), 1u);
    EXPECT_NEAR(papers[0].first, 15840, 1);  // 11 in across
    EXPECT_NEAR(papers[0].second, 12240, 1); // 8.5 in down
}

// With no printer installed the dialog proposes the report's PDF file in the working folder (the
// folder the program started in, where the save dialog proposes the data files), not the home
// folder.
TEST_F(Painting, TheReportFileIsProposedInTheWorkingFolder)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString expected = QDir(dir.path()).absoluteFilePath(QStringLiteral("relatorio-zirta.pdf"));
    EXPECT_EQ(qt::proposedReportFile(), expected);
    QString proposed;
    app.setPrinterBackend(std::make_unique<qt::QtPrinterBackend>([&](QPrinter& p) {
        proposed = p.outputFileName();
        return false;
    }));
    app.printer().print({"linha"});
    app.printer().endDoc();
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        EXPECT_EQ(proposed, expected);
    }
    QDir::setCurrent(before);
}

TEST_F(Painting, ACancelledPrintDialogPrintsNothing)
{
    app.setPrinterBackend(std::make_unique<qt::QtPrinterBackend>([](QPrinter&) { return false; }));
    app.printer().print({"linha"});
    EXPECT_FALSE(app.printer().endDoc());
}

} // namespace

// A value on its knock-out: the lines of its drawing, drawn before it or after it, stop at its ink
// box on screen (and in a bitmap file), on paper's resolution and on a report page that paints the
// drawing; the same value without its knock-out is struck through.
TEST(KnockOuts, NoLineRunsThroughAValueOnItsKnockOut)
{
    qtApp();
    ui::Canvas c;
    c.setSurfaceSize(3000, 1500);
    c.setFont(ui::Font{"Arial", 8});
    c.line(300, 450, 2000, 450, ui::colors::red); // a diagram line before the value
    ui::printLabel(c, 600, 300, {ui::num("-173.81")});
    const ui::InkBox ink = *ui::inkBox(c.ops().back(), c.textMetrics());
    c.line(620, 0, 620, 1500, ui::colors::red);    // a jump after it, over its minus sign
    c.line(300, 360, 2000, 440, ui::colors::blue); // a curve across its figures
    ui::CanvasImage bare = *c.image();
    for (ui::DrawOp& op : bare.ops)
        op.knockOut.reset();
    ui::Canvas page;
    page.setSurfaceSize(4000, 2000);
    page.paintPicture(c, 500, 200);
    ui::Canvas barePage;
    barePage.setSurfaceSize(4000, 2000);
    barePage.paintPicture(std::make_shared<ui::CanvasImage>(bare), 500, 200);

    // Pixels of a line's colour inside the ink box (at `dx`, `dy` twips of the image), and of the text.
    auto inside = [&](const QImage& img, double scale, double dx, double dy) {
        int lines = 0, text = 0;
        for (int y = static_cast<int>(std::ceil((ink.top + dy) * scale)); y < (ink.bottom + dy) * scale - 1; ++y)
            for (int x = static_cast<int>(std::ceil((ink.left + dx) * scale)); x < (ink.right + dx) * scale - 1; ++x) {
                const QColor p = img.pixelColor(x, y);
                if (p.red() > 150 && p.green() < 100)
                    ++lines;
                else if (p.blue() > 150 && p.green() < 100)
                    ++lines;
                else if (p.lightness() < 100)
                    ++text;
            }
        return std::pair{lines, text};
    };
    auto paper = [](const ui::CanvasImage& image) {
        const double scale = 600.0 / 1440; // 600 dots per inch
        QImage img(static_cast<int>(image.width * scale), static_cast<int>(image.height * scale), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        qt::PaintTarget t;
        t.scale = scale;
        t.dpi = 600;
        t.penPixel = 15 * scale;
        qt::paintCanvas(p, image, t);
        return img;
    };
    for (const auto& [name, img, bareImg, scale, dx, dy] :
         {std::tuple{"screen", qt::renderCanvas(*c.image()), qt::renderCanvas(bare), 1.0 / 15, 0.0, 0.0},
          std::tuple{"paper", paper(*c.image()), paper(bare), 600.0 / 1440, 0.0, 0.0},
          std::tuple{"report page", qt::renderCanvas(*page.image()), qt::renderCanvas(*barePage.image()), 1.0 / 15,
                     500.0, 200.0}}) {
        SCOPED_TRACE(name);
        const auto [lines, text] = inside(img, scale, dx, dy);
        EXPECT_EQ(lines, 0);
        EXPECT_GT(text, 0);
        EXPECT_GT(inside(bareImg, scale, dx, dy).first, 0);
    }
}

// A line between two values whose patches lie less than a pixel apart (a moment diagram's jump at a
// floor between the end values of the members either side) keeps its pixels on screen: each patch
// is painted in whole pixels inwards along its row, not outwards over the gap.
TEST(KnockOuts, ALineBetweenTwoValuesLessThanAPixelApartShows)
{
    qtApp();
    for (const double gap : {3.0, 7.5, 10.0, 14.0}) {
        SCOPED_TRACE(gap);
        ui::Canvas c;
        c.setSurfaceSize(3000, 1500);
        c.setFont(ui::Font{"Arial", 8});
        ui::printLabel(c, 600, 600, {ui::num("12.34")});
        const ui::InkBox a = *ui::labelPatch(c.ops().back(), c.textMetrics());
        // The second value's patch starts `gap` twips after the first one's ends.
        ui::Canvas trial;
        trial.setSurfaceSize(3000, 1500);
        trial.setFont(ui::Font{"Arial", 8});
        ui::printLabel(trial, 0, 600, {ui::num("-56.78")});
        const double bx = a.right + gap - ui::labelPatch(trial.ops().back(), trial.textMetrics())->left;
        ui::printLabel(c, bx, 600, {ui::num("-56.78")});
        const ui::InkBox b = *ui::labelPatch(c.ops().back(), c.textMetrics());
        ASSERT_NEAR(b.left - a.right, gap, 1e-6);
        const double x = (a.right + b.left) / 2;
        c.line(x, 200, x, 1300, ui::colors::red);
        const QImage img = qt::renderCanvas(*c.image());
        int red = 0;
        const int row = static_cast<int>((a.top + a.bottom) / 2 / 15);
        for (int px = static_cast<int>(a.right / 15) - 2; px <= static_cast<int>(b.left / 15) + 2; ++px) {
            const QColor p = img.pixelColor(px, row);
            if (p.red() > 150 && p.green() < 100 && p.blue() < 100)
                ++red;
        }
        EXPECT_GT(red, 0);
    }
}

namespace {

// A display list painted as the printer paints it: `twipsPerPixel` twips a device pixel, a pen pixel
// as wide as a screen pixel.
QImage paintedAt(const ui::CanvasImage& image, double twipsPerPixel)
{
    const double scale = 1 / twipsPerPixel;
    QImage img(static_cast<int>(std::ceil(image.width * scale)), static_cast<int>(std::ceil(image.height * scale)),
               QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    qt::PaintTarget t;
    t.scale = scale;
    t.dpi = 1440 * scale;
    t.penPixel = 15 * scale;
    qt::paintCanvas(p, image, t);
    return img;
}

bool redPixel(const QImage& img, int x, int y)
{
    const QColor p = img.pixelColor(x, y);
    return p.red() > 150 && p.green() < 100 && p.blue() < 100;
}

// The device pixels wholly inside a box given in twips (at `scale` pixels a twip, `dx`, `dy` twips
// from the image's corner), as first and last column and row.
struct Cells {
    int left, top, right, bottom;
};
Cells cellsWithin(double left, double top, double right, double bottom, double scale, double dx, double dy)
{
    return {static_cast<int>(std::ceil((left + dx) * scale)), static_cast<int>(std::ceil((top + dy) * scale)),
            static_cast<int>(std::floor((right + dx) * scale)) - 1, static_cast<int>(std::floor((bottom + dy) * scale)) - 1};
}

} // namespace

// A line or a mark between two values whose patches lie from a few twips to a few pixels apart (a
// column diagram's moment jump at a floor between the end values of the storeys below and above,
// "-942.96" over "-464.77"; a diagram's jump between two values side by side) keeps a visible pixel
// between them all along them: on screen, on a report page that paints the drawing at a fraction of
// a pixel, and on paper of 300, 600 and 1200 dots per inch; wherever the values stand against the
// pixels; a line of one pixel or two, a dot of four, a point of one. No stroke reaches a figure's
// pixels.
TEST(KnockOuts, AMarkBetweenTwoStackedOrSideBySideValuesShowsOnEveryTarget)
{
    qtApp();
    enum class Mark { Line1, Line2, Dot4, Point1 };
    const ui::Font font{"Arial", 8};
    const ui::TextMetrics& m = ui::defaultTextMetrics();
    const double lh = m.lineHeight(font);
    // The figures stand from a capital's height down to the baseline.
    const double figuresTop = lh * (ui::ArialMetrics::ascent - 1466.0) / (ui::ArialMetrics::ascent + ui::ArialMetrics::descent);
    const double baseline = lh * double(ui::ArialMetrics::ascent) / (ui::ArialMetrics::ascent + ui::ArialMetrics::descent);
    int cases = 0;
    for (const bool stacked : {true, false})
        for (const double gap : {2.0, 3.0, 7.5, 14.0, 30.0, 45.0})
            for (const double shift : {0.0, 5.0, 10.0})
                for (const Mark mark : {Mark::Line1, Mark::Line2, Mark::Dot4, Mark::Point1}) {
                    SCOPED_TRACE(::testing::Message() << (stacked ? "stacked" : "side by side") << ", gap " << gap
                                                    << " twips, shifted " << shift << ", mark " << int(mark));
                    ui::Canvas c;
                    c.setSurfaceSize(1800, 900);
                    c.setFont(font);
                    const double x0 = 300 + shift, y0 = 240 + shift;
                    ui::printLabel(c, x0, y0, {ui::num("-942.96")});
                    const ui::InkBox a = *ui::labelPatch(c.ops().back(), m);
                    const ui::InkBox aInk = *ui::inkBox(c.ops().back(), m);
                    if (stacked) {
                        ui::printLabel(c, x0, a.bottom + gap, {ui::num("-464.77")});
                    } else {
                        ui::Canvas trial;
                        trial.setFont(font);
                        trial.setSurfaceSize(1800, 900);
                        ui::printLabel(trial, 0, y0, {ui::num("-464.77")});
                        ui::printLabel(c, a.right + gap - ui::labelPatch(trial.ops().back(), m)->left, y0,
                                       {ui::num("-464.77")});
                    }
                    const ui::InkBox b = *ui::labelPatch(c.ops().back(), m);
                    const ui::InkBox bInk = *ui::inkBox(c.ops().back(), m);
                    ASSERT_NEAR(stacked ? b.top - a.bottom : b.left - a.right, gap, 1e-6);
                    // The mark in the middle of the gap, across the values for a line.
                    const double mx = stacked ? (std::max(aInk.left, bInk.left) + std::min(aInk.right, bInk.right)) / 2
                                              : (a.right + b.left) / 2;
                    const double my = stacked ? (a.bottom + b.top) / 2 : y0 + (figuresTop + baseline) / 2;
                    const bool line = mark == Mark::Line1 || mark == Mark::Line2;
                    c.setDrawWidth(mark == Mark::Line2 ? 2 : mark == Mark::Dot4 ? 4 : 1);
                    if (line && stacked)
                        c.line(x0 - 200, my, b.right + 200, my, ui::colors::red);
                    else if (line)
                        c.line(mx, y0 - 300, mx, y0 + lh + 300, ui::colors::red);
                    else if (mark == Mark::Dot4)
                        c.line(mx, my, mx, my, ui::colors::red);
                    else
                        c.pset(mx, my, ui::colors::red);
                    ui::Canvas page;
                    page.setSurfaceSize(2800, 1600);
                    page.paintPicture(c, 505, 207);
                    for (const auto& [name, img, twips, dx, dy] :
                         {std::tuple{"screen", qt::renderCanvas(*c.image()), 15.0, 0.0, 0.0},
                          std::tuple{"report page", qt::renderCanvas(*page.image()), 15.0, 505.0, 207.0},
                          std::tuple{"paper 300 dpi", paintedAt(*c.image(), 4.8), 4.8, 0.0, 0.0},
                          std::tuple{"paper 600 dpi", paintedAt(*c.image(), 2.4), 2.4, 0.0, 0.0},
                          std::tuple{"paper 1200 dpi", paintedAt(*c.image(), 1.2), 1.2, 0.0, 0.0}}) {
                        SCOPED_TRACE(name);
                        const double s = 1 / twips;
                        // Between the two values: every column across them (stacked) or every row of
                        // their figures (side by side) holds a pixel of the line; a dot shows anywhere
                        // between them.
                        const Cells band = cellsWithin(a.left, a.top, b.right, b.bottom, s, dx, dy);
                        auto redIn = [&](int x1, int y1, int x2, int y2) {
                            for (int y = y1; y <= y2; ++y)
                                for (int x = x1; x <= x2; ++x)
                                    if (redPixel(img, x, y))
                                        return true;
                            return false;
                        };
                        if (line && stacked) {
                            const Cells across = cellsWithin(std::max(aInk.left, bInk.left), 0,
                                                             std::min(aInk.right, bInk.right), 0, s, dx, dy);
                            int missing = 0;
                            for (int x = across.left; x <= across.right; ++x)
                                missing += redIn(x, band.top, x, band.bottom) ? 0 : 1;
                            EXPECT_EQ(missing, 0) << "columns without the line, of " << across.right - across.left + 1;
                        } else if (line) {
                            const Cells rows = cellsWithin(0, y0 + figuresTop, 0, y0 + baseline, s, dx, dy);
                            int missing = 0;
                            for (int y = rows.top; y <= rows.bottom; ++y)
                                missing += redIn(band.left, y, band.right, y) ? 0 : 1;
                            EXPECT_EQ(missing, 0) << "rows without the line, of " << rows.bottom - rows.top + 1;
                        } else {
                            EXPECT_TRUE(redIn(band.left, band.top, band.right, band.bottom));
                        }
                        // The figures of each value keep clear of every stroke.
                        for (const ui::InkBox& ink : {aInk, bInk}) {
                            const Cells f = cellsWithin(ink.left, ink.top + figuresTop, ink.right, ink.top + baseline, s, dx, dy);
                            EXPECT_FALSE(redIn(f.left, f.top, f.right, f.bottom));
                        }
                        ++cases;
                    }
                }
    EXPECT_EQ(cases, 2 * 6 * 3 * 4 * 5);
}

// A value's patch hides no pixel of a line beyond what it hides in twips: the loads drawing of a
// 40-storey frame at full height (the lowest 39 storeys of the 60-storey example and its roof, 5-point
// storey numbers in the first bay, centred in storeys 13 twips higher than their line, between beams
// of 2 pixels) keeps every pixel of its beams, their joints with the left column too, on screen, on a
// report page and on paper. Every pixel a line paints that is not wholly inside a patch shows.
TEST(KnockOuts, ABeamBesideAStoreyNumberKeepsItsJoint)
{
    qtApp();
    std::vector<double> alturas{7, 5, 2.8};
    alturas.insert(alturas.end(), 16, 3.6);
    alturas.push_back(4.5);
    alturas.insert(alturas.end(), 19, 3.6);
    alturas.push_back(5.5);
    ASSERT_EQ(alturas.size(), 40u);
    const std::vector<double> vaos{9, 9, 3, 12, 3, 9, 9};
    const frames::LetraDesenho letra = frames::letraDesenho(40);
    ui::Canvas c;
    c.setSurfaceSize(7575, 6135);
    c.setBackColor(ui::colors::white);
    c.setFontSize(letra.pontos);
    const frames::EscalaDesenho e = frames::desenhaPortico(c, alturas, vaos, frames::kCentroXCargas, true, letra.c);
    // The storey numbers as the loads drawing prints them: in the first bay, centred in their storey,
    // moved by at most half of it.
    ui::LabelsApart rotulos(c);
    c.setForeColor(ui::colors::red);
    const double X = e.x0 + vaos.front() / 2 * e.S - frames::larguraFigura(vaos.front(), letra.c) / 2;
    double ys = 0;
    int printed = 0;
    for (std::size_t i = 0; i < alturas.size(); ++i) {
        const double meio = alturas[i] * e.S / 2;
        printed += rotulos.print(X, e.y0 - (ys + alturas[i] / 2) * e.S - c.textHeight() / 2,
                                 ui::signedNumber(static_cast<double>(i + 1)), ui::LabelAxis::Vertical, -meio, meio);
        ys += alturas[i];
    }
    ASSERT_EQ(printed, 40);
    ui::CanvasImage lines = *c.image();
    std::erase_if(lines.ops, [](const ui::DrawOp& op) { return op.type == ui::DrawOp::Type::Text; });
    const auto patches = ui::knockOutPatches(c.ops(), c.textMetrics());
    ui::Canvas page, linesPage;
    for (ui::Canvas* p : {&page, &linesPage})
        p->setSurfaceSize(8500, 6500);
    page.paintPicture(c, 505, 207);
    linesPage.paintPicture(std::make_shared<ui::CanvasImage>(lines), 505, 207);
    for (const auto& [name, img, bare, twips, dx, dy] :
         {std::tuple{"screen", qt::renderCanvas(*c.image()), qt::renderCanvas(lines), 15.0, 0.0, 0.0},
          std::tuple{"report page", qt::renderCanvas(*page.image()), qt::renderCanvas(*linesPage.image()), 15.0, 505.0,
                     207.0},
          std::tuple{"paper 600 dpi", paintedAt(*c.image(), 2.4), paintedAt(lines, 2.4), 2.4, 0.0, 0.0}}) {
        SCOPED_TRACE(name);
        const double s = 1 / twips;
        QImage covered(img.size(), QImage::Format_Grayscale8); // 255: wholly inside a patch
        covered.fill(0);
        QImage touched(img.size(), QImage::Format_Grayscale8); // 255: meets a patch
        touched.fill(0);
        for (const auto& [op, box] : patches) {
            const Cells in = cellsWithin(box.left, box.top, box.right, box.bottom, s, dx, dy);
            for (int y = std::max(0, in.top); y <= std::min(img.height() - 1, in.bottom); ++y)
                for (int x = std::max(0, in.left); x <= std::min(img.width() - 1, in.right); ++x)
                    covered.setPixel(x, y, 255);
            const int x1 = static_cast<int>(std::floor((box.left + dx) * s)), x2 = static_cast<int>(std::ceil((box.right + dx) * s)) - 1;
            const int y1 = static_cast<int>(std::floor((box.top + dy) * s)), y2 = static_cast<int>(std::ceil((box.bottom + dy) * s)) - 1;
            for (int y = std::max(0, y1); y <= std::min(img.height() - 1, y2); ++y)
                for (int x = std::max(0, x1); x <= std::min(img.width() - 1, x2); ++x)
                    touched.setPixel(x, y, 255);
        }
        int atStake = 0, hidden = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (bare.pixelColor(x, y) == Qt::white || qGray(covered.pixel(x, y)) > 0)
                    continue;
                if (qGray(touched.pixel(x, y)) > 0)
                    ++atStake; // a line's pixel that a patch partly covers in twips
                if (img.pixelColor(x, y) == Qt::white) // the patch's colour
                    ++hidden;
            }
        EXPECT_GT(atStake, 0);
        EXPECT_EQ(hidden, 0);
    }
}

namespace {

// Where the sample's point stands, in twips.
constexpr double pointX = 1200, pointY = 900;

// A value of a diagram with the marks around it, in a surface of 1500 x 1200 twips: a line beneath
// "31.35" drawn before it and one across it drawn after it, a line just right of its patch and one
// two pixels wide just below it (4 twips clear, a fraction of a pixel), and a point. Without the
// value (`value` false) the lines alone, running where the value would hide them too.
void drawValueAndMarks(ui::Canvas& c, bool value)
{
    const ui::Font font{"Arial", 8};
    c.setFont(font);
    c.setForeColor(ui::colors::black);
    ui::Canvas trial;
    trial.setSurfaceSize(1500, 1200);
    trial.setFont(font);
    ui::printLabel(trial, 450, 300, {ui::num("31.35")});
    const ui::InkBox patch = *ui::labelPatch(trial.ops().back(), trial.textMetrics());
    const ui::InkBox ink = *ui::inkBox(trial.ops().back(), trial.textMetrics());
    c.setDrawWidth(1);
    c.line(150, (patch.top + patch.bottom) / 2, 1350, (patch.top + patch.bottom) / 2, ui::colors::red);
    if (value)
        ui::printLabel(c, 450, 300, {ui::num("31.35")});
    c.line((ink.left + ink.right) / 2, 150, (ink.left + ink.right) / 2, 1050, ui::colors::red);
    c.line(patch.right + 4, 150, patch.right + 4, 1050, ui::colors::red);
    c.setDrawWidth(2);
    c.line(150, patch.bottom + 4, 1350, patch.bottom + 4, ui::colors::red);
    c.setDrawWidth(1);
    c.pset(pointX, pointY, ui::colors::blue);
}

// A display list painted as a window's backing store of device pixel ratio `ratio` holds it: a
// logical pixel (15 twips) is `ratio` device pixels wide.
QImage paintedAtRatio(const ui::CanvasImage& image, double ratio)
{
    QImage img(static_cast<int>(std::ceil(image.width / 15 * ratio)), static_cast<int>(std::ceil(image.height / 15 * ratio)),
               QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(qt::qcolor(image.backColor));
    QPainter p(&img);
    qt::PaintTarget t;
    t.dpi = 96;
    qt::paintCanvas(p, image, t);
    return img;
}

// A whole window drawn into a picture of device pixel ratio `ratio`, as a grab of it on such a screen
// draws it.
QImage grabbedAtRatio(QWidget* window, double ratio)
{
    QImage img(static_cast<int>(std::ceil(window->width() * ratio)), static_cast<int>(std::ceil(window->height() * ratio)),
               QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::gray);
    window->render(&img);
    return img;
}

bool bluePixel(const QImage& img, int x, int y)
{
    const QColor p = img.pixelColor(x, y);
    return p.blue() > 150 && p.red() < 100 && p.green() < 100;
}

// A value's patch and a point cover the same part of the drawing whatever the screen's device pixel
// ratio (1, 1.25, 1.5, 2, 3), on screen, in a grabbed window (the picture box at a fraction of a
// device pixel in it at 1.25) and on a report page, and on paper: the line beneath the value is
// hidden in the device pixels wholly inside its patch, the value's figures are drawn there, every
// other pixel of every line keeps its colour (the lines just beside the patch show all along it), and
// the point is a square of its pen's width in device pixels where it falls.
TEST_F(Painting, APatchAndAPointCoverTheSamePartOfTheDrawingAtEveryPixelRatio)
{
    auto& f = static_cast<EntryForm&>(app.show("Entry"));
    f.Picture1.move(135, 915, 1500, 1200); // 9 and 61 pixels: 11.25 and 76.25 device pixels at 1.25
    QWidget* window = bridge.windowWidget(f);
    const QPoint at = bridge.widget(f.Picture1)->mapTo(window, QPoint(0, 0));
    ASSERT_EQ(at, QPoint(9, 61));
    ui::Canvas c;
    c.setSurfaceSize(1500, 1200);
    c.setBackColor(ui::colors::white);
    drawValueAndMarks(c, true);
    ui::Canvas bare;
    bare.setSurfaceSize(1500, 1200);
    bare.setBackColor(ui::colors::white);
    drawValueAndMarks(bare, false);
    ui::Canvas page, barePage;
    for (ui::Canvas* p : {&page, &barePage}) {
        p->setSurfaceSize(2400, 1800);
        p->setBackColor(ui::colors::white);
    }
    page.paintPicture(c, 505, 207);
    barePage.paintPicture(bare, 505, 207);
    const auto patches = ui::knockOutPatches(c.ops(), c.textMetrics());
    ASSERT_EQ(patches.size(), 1u);
    const ui::InkBox patch = patches.front().second;

    struct Target {
        std::string name;
        QImage img, bare;
        double twips;  // twips of a device pixel
        double dx, dy; // twips from the picture's corner to the drawing's corner
        double pen;    // device pixels across a pen pixel
    };
    std::vector<Target> targets;
    ui::Canvas& shown = f.Picture1.canvas();
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        const std::string r = " at ratio " + QString::number(ratio).toStdString();
        targets.push_back({"screen" + r, paintedAtRatio(*c.image(), ratio), paintedAtRatio(*bare.image(), ratio),
                           15 / ratio, 0, 0, ratio});
        targets.push_back({"report page" + r, paintedAtRatio(*page.image(), ratio),
                           paintedAtRatio(*barePage.image(), ratio), 15 / ratio, 505, 207, ratio});
        shown.cls();
        drawValueAndMarks(shown, true);
        QImage img = grabbedAtRatio(window, ratio);
        shown.cls();
        drawValueAndMarks(shown, false);
        targets.push_back({"grabbed window" + r, img, grabbedAtRatio(window, ratio), 15 / ratio, at.x() * 15.0,
                           at.y() * 15.0, ratio});
    }
    targets.push_back({"paper 600 dpi", paintedAt(*c.image(), 2.4), paintedAt(*bare.image(), 2.4), 2.4, 0, 0, 6.25});

    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        const QImage& img = t.img;
        ASSERT_EQ(img.size(), t.bare.size());
        const double s = 1 / t.twips;
        const Cells in = cellsWithin(patch.left, patch.top, patch.right, patch.bottom, s, t.dx, t.dy);
        const int x1 = static_cast<int>(std::floor((patch.left + t.dx) * s)), x2 = static_cast<int>(std::ceil((patch.right + t.dx) * s)) - 1;
        const int y1 = static_cast<int>(std::floor((patch.top + t.dy) * s)), y2 = static_cast<int>(std::ceil((patch.bottom + t.dy) * s)) - 1;
        // The drawing's device pixels (in the window, the picture box's).
        const int left = std::max(0, static_cast<int>(std::floor(t.dx * s)));
        const int top = std::max(0, static_cast<int>(std::floor(t.dy * s)));
        const int right = std::min(img.width(), static_cast<int>(std::ceil((1500 + t.dx) * s))) - 1;
        const int bottom = std::min(img.height(), static_cast<int>(std::ceil((1200 + t.dy) * s))) - 1;
        int under = 0, through = 0, figures = 0, atStake = 0, hidden = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                if (x >= in.left && x <= in.right && y >= in.top && y <= in.bottom) {
                    under += redPixel(t.bare, x, y) ? 1 : 0;
                    through += redPixel(img, x, y) ? 1 : 0;
                    figures += img.pixelColor(x, y).lightness() < 100 ? 1 : 0;
                } else if (redPixel(t.bare, x, y)) {
                    if (x >= x1 && x <= x2 && y >= y1 && y <= y2)
                        ++atStake; // a line's pixel that the patch partly covers in twips
                    if (img.pixelColor(x, y) == Qt::white)
                        ++hidden;
                }
            }
        EXPECT_GT(under, 0);
        EXPECT_EQ(through, 0);
        EXPECT_GT(figures, 0);
        EXPECT_GT(atStake, 0);
        EXPECT_EQ(hidden, 0);
        // The lines just right of the patch and just below it show all along it.
        const int rightOf = static_cast<int>(std::ceil((patch.right + 4 + 15 + t.dx) * s));
        const int below = static_cast<int>(std::ceil((patch.bottom + 4 + 30 + t.dy) * s));
        int rowsWithout = 0, columnsWithout = 0;
        for (int y = in.top; y <= in.bottom; ++y) {
            bool red = false;
            for (int x = in.right + 1; x <= rightOf && !red; ++x)
                red = redPixel(img, x, y);
            rowsWithout += red ? 0 : 1;
        }
        for (int x = in.left; x <= in.right; ++x) {
            bool red = false;
            for (int y = in.bottom + 1; y <= below && !red; ++y)
                red = redPixel(img, x, y);
            columnsWithout += red ? 0 : 1;
        }
        EXPECT_EQ(rowsWithout, 0);
        EXPECT_EQ(columnsWithout, 0);
        // The point: a square of its pen's width, within a device pixel of where it falls.
        int n = 0, pl = img.width(), pt = img.height(), pr = -1, pb = -1;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (bluePixel(img, x, y)) {
                    ++n;
                    pl = std::min(pl, x);
                    pr = std::max(pr, x);
                    pt = std::min(pt, y);
                    pb = std::max(pb, y);
                }
        const int w = std::max(1, static_cast<int>(std::lround(t.pen)));
        EXPECT_EQ(n, w * w);
        EXPECT_EQ(pr - pl + 1, w);
        EXPECT_EQ(pb - pt + 1, w);
        EXPECT_NEAR((pl + pr + 1) / 2.0, (pointX + t.dx) * s, 1.0);
        EXPECT_NEAR((pt + pb + 1) / 2.0, (pointY + t.dy) * s, 1.0);
    }
}

} // namespace

// The screen sets a line of a pixel on the row of pixels its place falls in and a value's baseline
// on a row's edge, each up to half a pixel from its place: a line the drawing kept just clear of a
// value's minus band (from a third of the way down its figures to their baseline, half a pixel of
// ink beside the line) could show in it, and the value read with a minus (" 21.2" on a beam's axis
// 9 twips above its band, " 31.77" with it 4 twips below the baseline). The baseline goes to the
// edge a pixel up or down that keeps such a line off those rows of the figures: a line running on
// beneath " 21.2" 2 twips above its band, or 4 twips below its baseline, at every place of the value
// across a pixel's rows; a box's side there alike.
TEST(KnockOuts, ALineKeptOffAValuesMinusBandShowsOffItOnScreen)
{
    qtApp();
    for (const bool box : {false, true})
        for (const bool above : {true, false})
            for (int phase = 0; phase < 15; ++phase) {
                SCOPED_TRACE(std::string(box ? "a box's side " : "a line ") + (above ? "above the band" : "below the baseline") +
                             " at " + std::to_string(phase));
                ui::Canvas c;
                c.setSurfaceSize(4000, 2500);
                c.setFont(ui::Font{"Arial", 8});
                const double top = 1470 + phase;
                ui::printLabel(c, 1500, top, {ui::num(" 21.2")});
                const ui::InkBox patch = *ui::labelPatch(c.ops().back(), c.textMetrics());
                const ui::MinusBand band = ui::minusBand(patch.bottom - patch.top);
                const double line = above ? patch.top + band.top - 2 : patch.top + band.bottom + 4;
                if (box) // its other side far above or below the value
                    c.line(300, line, 3500, above ? line + 900 : line - 900, ui::colors::red, ui::LineKind::Box);
                else
                    c.line(300, line, 3500, line, ui::colors::red);
                ASSERT_TRUE(ui::marksUnderValues(c).empty()) << ::testing::PrintToString(ui::marksUnderValues(c));
                const QImage img = qt::renderCanvas(*c.image());
                // The first figure's rows, and the rows of the line a blank before it.
                int left = img.width(), first = img.height(), last = -1;
                auto figure = [&](int x, int y) { return !redPixel(img, x, y) && img.pixelColor(x, y).lightness() < 160; };
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x)
                        if (figure(x, y))
                            left = std::min(left, x);
                for (int y = 0; y < img.height(); ++y)
                    for (int x = left; x < left + 4; ++x)
                        if (figure(x, y)) {
                            first = std::min(first, y);
                            last = std::max(last, y);
                        }
                ASSERT_GT(last, first);
                const double third = first + (last - first + 1) / 3.0;
                int rows = 0;
                for (int y = first - 10; y <= last + 10; ++y)
                    if (redPixel(img, left - 4, y)) {
                        ++rows;
                        EXPECT_FALSE(y + 1 > third && y <= last) << "line on row " << y << ", figures " << first << " to " << last;
                    }
                EXPECT_EQ(rows, 1);
            }
}
