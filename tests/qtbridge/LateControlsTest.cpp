// The rich-text viewer, the chart and the directory and file lists on screen.

#include "QtTestSupport.h"

#include "toolkit/Chart.h"
#include "toolkit/FileLists.h"
#include "toolkit/RichTextBox.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace zirta;
using namespace zirta::qt::testing;

namespace {

class Viewer : public ui::Form {
public:
    explicit Viewer(ui::Application& app) : ui::Form(app)
    {
        setCaption("Ajuda");
        setClientSize(7500, 6000);
        RichTextBox1.move(0, 0, 7500, 2400);
        MSChart1.move(0, 2400, 4500, 3600);
        MSChart1.setBackColor(ui::colors::white);
        Dir1.move(4500, 2400, 3000, 1800);
        File1.move(4500, 4200, 3000, 1800);
        Dir1.Change = [this] { File1.setPath(Dir1.path()); };
    }
    ui::RichTextBox RichTextBox1{*this, "RichTextBox1"};
    ui::Chart MSChart1{*this, "MSChart1"};
    ui::DirListBox Dir1{*this, "Dir1"};
    ui::FileListBox File1{*this, "File1"};
};

struct LateControls : ::testing::Test {
    LateControls() { app.registerForm<Viewer>("Viewer"); }
    QApplication& qapp = qtApp();
    ui::Application app;
    qt::Bridge bridge{app};
};

TEST_F(LateControls, TheRichTextViewerShowsTheParsedRuns)
{
    auto& v = static_cast<Viewer&>(app.show("Viewer"));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Ajuda7.rtf"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 {\\b Flex\\'e3o} simples\\par\\qc Segunda linha\\par}");
    f.close();
    ASSERT_TRUE(v.RichTextBox1.loadFile(file.toStdString()));
    auto* view = dynamic_cast<QTextEdit*>(bridge.widget(v.RichTextBox1));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isReadOnly());
    QTextBlock first = view->document()->firstBlock();
    EXPECT_EQ(first.text(), QString::fromUtf8("Flexão simples"));
    EXPECT_TRUE(first.begin().fragment().charFormat().font().bold());
    EXPECT_EQ(first.begin().fragment().text(), QString::fromUtf8("Flexão"));
    EXPECT_EQ(first.next().text(), QStringLiteral("Segunda linha"));
    EXPECT_EQ(first.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // A second document replaces the first.
    v.RichTextBox1.setText("Outra página");
    EXPECT_EQ(view->toPlainText(), QString::fromUtf8("Outra página"));
}

// The frame of the plot in a grabbed chart: the outermost rows and columns more than 40 % dark.
struct PlotFrame {
    int top = -1, bottom = -1, left = -1, right = -1;
};
PlotFrame plotFrame(const QImage& img)
{
    // The frame is drawn antialiased: a one-pixel line may spread over two half-dark pixels.
    auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 180; };
    PlotFrame f;
    for (int y = 0; y < img.height(); ++y) {
        int n = 0;
        for (int x = 0; x < img.width(); ++x)
            n += dark(x, y);
        if (5 * n > 2 * img.width()) {
            if (f.top < 0)
                f.top = y;
            f.bottom = y;
        }
    }
    for (int x = 0; x < img.width(); ++x) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            n += dark(x, y);
        if (5 * n > 2 * img.height()) {
            if (f.left < 0)
                f.left = x;
            f.right = x;
        }
    }
    return f;
}

TEST_F(LateControls, TheChartDrawsEachTitleInItsOwnFont)
{
    auto& v = static_cast<Viewer&>(app.show("Viewer"));
    ui::Chart& c = v.MSChart1;
    c.setUniformAxis(false);
    c.setAxisRange(ui::ChartAxisId::X, 0, 10);
    c.setAxisRange(ui::ChartAxisId::Y, 0, 10);
    c.setTitle("MMMM");
    c.setAxisTitle(ui::ChartAxisId::X, "NNNN");
    c.setAxisTitle(ui::ChartAxisId::Y, "MMMM");
    auto grab = [&] { return bridge.widget(c)->grab().toImage(); };
    auto inkAbove = [](const QImage& img, int row) {
        int n = 0;
        for (int y = 0; y < row; ++y)
            for (int x = 0; x < img.width(); ++x)
                n += qGray(img.pixel(x, y)) < 100;
        return n;
    };
    const QImage small = grab();
    const PlotFrame s = plotFrame(small);
    ASSERT_GT(s.top, 0);
    ASSERT_GT(s.left, 0);
    const int smallInk = inkAbove(small, s.top);

    // A larger title: more ink above a plot that starts lower; the axes keep their place.
    c.setTitleFont({.name = "MS Sans Serif", .size = 18, .bold = true});
    const QImage bigTitle = grab();
    const PlotFrame t = plotFrame(bigTitle);
    EXPECT_GT(t.top, s.top + 8);
    EXPECT_GT(inkAbove(bigTitle, t.top), 2 * smallInk);
    EXPECT_EQ(t.left, s.left);
    EXPECT_EQ(t.bottom, s.bottom);

    // Larger axis titles: the plot's bottom moves up and its left side to the right.
    c.setAxisTitleFont(ui::ChartAxisId::X, {.name = "MS Sans Serif", .size = 18});
    c.setAxisTitleFont(ui::ChartAxisId::Y, {.name = "MS Sans Serif", .size = 18});
    const PlotFrame a = plotFrame(grab());
    EXPECT_LT(a.bottom, t.bottom - 8);
    EXPECT_GT(a.left, t.left + 8);
}

// The chart draws the labels where the toolkit laid them out: on the normal force of the large
// circular column, each label's ink lies inside its laid-out box (give or take a pixel of
// antialiasing), and the blank between two neighbours stays white, so that they read as separate
// figures as the random user's check reads them.
TEST_F(LateControls, TheChartDrawsItsLabelsWhereTheToolkitLaidThemOut)
{
    auto& v = static_cast<Viewer&>(app.show("Viewer"));
    ui::Chart& c = v.MSChart1;
    c.move(0, 2400, 4815, 4815);
    c.setTitle("Diagrama de interação na flexo-compressão normal");
    c.setAxisTitle(ui::ChartAxisId::X, "Esforço normal de cálculo (kN)");
    c.setUniformAxis(false);
    c.setAxisRange(ui::ChartAxisId::X, -2318.6, 43950.5);
    c.setAxisRange(ui::ChartAxisId::Y, -10, 16820.4);
    const ui::ChartLayout l = c.layout(app.textMetrics());
    const QImage img = bridge.widget(c)->grab().toImage();
    const ui::TextMetrics& m = app.textMetrics();
    auto darkIn = [&](double x0, double x1, double y0, double y1) {
        for (int y = std::max(0, int(y0 / 15)); y < std::min(img.height(), int(y1 / 15)); ++y)
            for (int x = std::max(0, int(x0 / 15)); x < std::min(img.width(), int(x1 / 15)); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    std::vector<const ui::DrawOp*> row;
    for (const ui::DrawOp& op : l.texts)
        if (op.y1 > l.plotBottom && op.text != c.axis(ui::ChartAxisId::X).title)
            row.push_back(&op);
    ASSERT_GE(row.size(), 3u);
    const double line = m.lineHeight(c.font());
    for (std::size_t i = 0; i < row.size(); ++i) {
        const ui::DrawOp& op = *row[i];
        const double right = op.x1 + m.textWidth(op.font, op.text);
        EXPECT_TRUE(darkIn(op.x1, right, op.y1, op.y1 + line)) << op.text << " is drawn";
        if (i + 1 < row.size()) {
            EXPECT_FALSE(darkIn(right + 15, row[i + 1]->x1 - 15, op.y1, op.y1 + line))
                << "ink between " << op.text << " and " << row[i + 1]->text;
        }
    }
}

// The labels of the x axis stand centred under their ticks, the last one moved in to end at the
// chart's edge: "60000" (a normal force of realistic size) centred under the plot's right end
// passed the edge and lost a part of its last digit.
TEST_F(LateControls, TheLastLabelOfTheXAxisShowsWhole)
{
    auto& v = static_cast<Viewer&>(app.show("Viewer"));
    ui::Chart& c = v.MSChart1;
    c.setUniformAxis(false);
    c.setAxisRange(ui::ChartAxisId::X, 0, 60000);
    c.setAxisRange(ui::ChartAxisId::Y, 0, 10);
    ASSERT_EQ(c.ticks(ui::ChartAxisId::X).back(), 60000);
    QWidget* w = bridge.widget(c);
    const QImage img = w->grab().toImage();
    const PlotFrame f = plotFrame(img);
    ASSERT_GT(f.bottom, 0);
    const int line = QFontMetrics(w->font()).height();
    auto dark = [](const QImage& im, int x, int y0, int y1) {
        for (int y = std::max(0, y0); y < std::min(im.height(), y1); ++y)
            if (qGray(im.pixel(x, y)) < 180)
                return true;
        return false;
    };
    // The ink of the rightmost text in a band of rows: from its last dark column back to a gap.
    auto inkWidth = [&](const QImage& im, int y0, int y1) {
        int right = -1;
        for (int x = im.width() - 1; x >= 0 && right < 0; --x)
            if (dark(im, x, y0, y1))
                right = x;
        int left = right, gap = 0;
        for (int x = right; x >= 0 && gap < 4; --x) {
            if (dark(im, x, y0, y1)) {
                left = x;
                gap = 0;
            } else {
                ++gap;
            }
        }
        return right < 0 ? 0 : right - left + 1;
    };
    QImage alone(200, line + 8, QImage::Format_ARGB32);
    alone.fill(Qt::white);
    {
        QPainter p(&alone);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setFont(w->font());
        p.setPen(Qt::black);
        p.drawText(QRect(20, 4, 160, line), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("60000"));
    }
    const int whole = inkWidth(alone, 0, alone.height());
    ASSERT_GT(whole, 10);
    EXPECT_GE(inkWidth(img, f.bottom + 3, f.bottom + 3 + line), whole - 1);
}

TEST_F(LateControls, TheChartDrawsItsSeries)
{
    auto& v = static_cast<Viewer&>(app.show("Viewer"));
    v.MSChart1.setUniformAxis(false);
    v.MSChart1.setAxisRange(ui::ChartAxisId::X, 0, 10);
    v.MSChart1.setAxisRange(ui::ChartAxisId::Y, 0, 10);
    v.MSChart1.setData(std::vector<ui::ChartPoint>{{0, 0}, {10, 10}});
    const QImage img = bridge.widget(v.MSChart1)->grab().toImage();
    int seriesPixels = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.blue() > 120 && c.red() < 60 && c.green() < 60)
                ++seriesPixels;
        }
    // A diagonal of a plot some 200 pixels across, two pixels wide.
    EXPECT_GT(seriesPixels, 300);
}

TEST_F(LateControls, DirectoryAndFileListsMirrorTheModel)
{
    auto& v = static_cast<Viewer&>(app.show("Viewer"));
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("vigas"));
    QFile(dir.filePath(QStringLiteral("vigas/v1.zrt"))).open(QIODevice::WriteOnly);
    v.File1.setPattern("*.zrt");
    ASSERT_TRUE(v.Dir1.setPath(dir.path().toStdString()));
    auto* dirs = dynamic_cast<QListWidget*>(bridge.widget(v.Dir1));
    ASSERT_NE(dirs, nullptr);
    const auto entries = v.Dir1.entries();
    ASSERT_EQ(dirs->count(), static_cast<int>(entries.size()));
    EXPECT_TRUE(dirs->item(dirs->count() - 1)->text().endsWith(QStringLiteral("vigas")));

    // A double click on the folder opens it; the file list follows through the window's handler.
    const QRect r = dirs->visualItemRect(dirs->item(dirs->count() - 1));
    const QPointF at(r.center());
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, dirs->viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dirs->viewport(), &dbl);
    EXPECT_EQ(QString::fromStdString(v.Dir1.path()), QDir(dir.filePath(QStringLiteral("vigas"))).absolutePath());
    auto* files = dynamic_cast<QListWidget*>(bridge.widget(v.File1));
    ASSERT_NE(files, nullptr);
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), QStringLiteral("v1.zrt"));

    // A click on the file selects it in the model.
    clickAt(files->viewport(), files->visualItemRect(files->item(0)).center());
    EXPECT_EQ(v.File1.fileName(), "v1.zrt");
    EXPECT_EQ(files->currentRow(), 0);
}

} // namespace
