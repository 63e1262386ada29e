// The rich-text viewer, the chart and the directory and file lists on screen.

#include "QtTestSupport.h"

#include "toolkit/Chart.h"
#include "toolkit/FileLists.h"
#include "toolkit/RichTextBox.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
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
