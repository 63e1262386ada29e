// The picture buttons of the program's windows as a user sees them: each shows a picture the
// program draws, and the row buttons of the data grids follow one convention.

#include "QtTestSupport.h"

#include "program/TestProgram.h"
#include "qtbridge/Icons.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

using namespace zirta;
using namespace zirta::qt::testing;

namespace {

struct ProgramWindows : ::testing::Test {
    QApplication& qapp = qtApp();
    program::testing::FreshProgram app;
    qt::Bridge bridge{app};
};

// Whether some pixel of the picture is not transparent: a drawing, not an empty square.
bool drawsSomething(const QIcon& icon)
{
    const QImage img = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                return true;
    return false;
}

struct PictureButton {
    const char* form;
    const char* button;
    const char* picture;
};

constexpr PictureButton pictureButtons[] = {
    // Row buttons of the plane-frame data windows.
    {"Form33b", "Command3", "limpar"},   {"Form33b", "Command1", "repetir"},
    {"Form33b", "Command4", "limpar"},   {"Form33b", "Command5", "repetir"},
    {"Form33c", "Command3", "limpar"},   {"Form33c", "Command4", "repetir"},
    {"Form33c", "Command1", "limpar"},   {"Form33c", "Command5", "repetir"},
    {"Form33c", "Command7", "limpar"},   {"Form33c", "Command6", "repetir"},
    {"Form33d", "Command3", "limpar"},   {"Form33d", "Command4", "repetir"},
    {"Form33d", "Command1", "limpar"},   {"Form33d", "Command5", "repetir"},
    // ... of the frame-stiffness, variable-column and flat-slab data windows.
    {"Form30b", "Command3", "limpar"},   {"Form30b", "Command4", "repetir"},
    {"Form30b", "Command1", "limpar"},   {"Form30b", "Command5", "repetir"},
    {"Form30c", "Command4", "limpar"},   {"Form30c", "Command3", "repetir"},
    {"Form30c", "Command5", "limpar"},   {"Form30c", "Command1", "repetir"},
    {"Form31b", "Command1", "limpar"},   {"Form31b", "Command5", "repetir"},
    {"Form40b", "Command2", "limpar"},   {"Form40b", "Command5", "repetir"},
    // "Mostrar a partir do andar" of the load drawing and of the diagrams.
    {"Form33g", "Command1", "andar"},    {"Form33h", "Command1", "andar"},
    // "&Voltar" of the frame results, "Im&primir" of the result windows, the map window.
    {"Form33e", "Command2", "voltar"},   {"Form22b", "Command7", "imprimir"},
    {"Form22c", "Command7", "imprimir"}, {"Form22d", "Command7", "imprimir"},
    {"Form23b", "Command7", "imprimir"}, {"Form24b", "Command7", "imprimir"},
    {"Form24c", "Command7", "imprimir"}, {"Form24e", "Command7", "imprimir"},
    {"Form40d", "Command1", "imprimir"}, {"Form40d", "Command15", "salvar"},
    // "Ver seção" of the oblique compression-bending window.
    {"Form16", "Command5", "secao"},
};

TEST_F(ProgramWindows, EveryPictureButtonShowsItsDrawnPicture)
{
    for (const PictureButton& c : pictureButtons) {
        SCOPED_TRACE(std::string(c.form) + "." + c.button);
        app.show(c.form);
        ui::Form* f = app.find(c.form);
        ASSERT_NE(f, nullptr);
        auto* b = dynamic_cast<ui::CommandButton*>(f->control(c.button));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->style(), 1);
        EXPECT_EQ(b->picture(), c.picture);
        auto* w = dynamic_cast<QPushButton*>(bridge.widget(*b));
        ASSERT_NE(w, nullptr);
        ASSERT_FALSE(w->icon().isNull());
        EXPECT_TRUE(drawsSomething(w->icon()));
        // The picture fits the button with a frame around it.
        EXPECT_LE(w->iconSize().height(), w->height() - 6);
        EXPECT_LE(w->iconSize().width(), w->width() - 6);
    }
}

// Clear and repeat: no caption, the same two pictures and tool tips everywhere, clear before repeat
// in reading order (left of it in a row, above it in a column).
TEST_F(ProgramWindows, RowButtonsFollowOneConvention)
{
    struct Pair {
        const char* form;
        const char* clear;
        const char* repeat;
    } pairs[] = {
        {"Form33b", "Command3", "Command1"}, {"Form33b", "Command4", "Command5"}, {"Form33c", "Command3", "Command4"},
        {"Form33c", "Command1", "Command5"}, {"Form33c", "Command7", "Command6"}, {"Form33d", "Command3", "Command4"},
        {"Form33d", "Command1", "Command5"}, {"Form30b", "Command3", "Command4"}, {"Form30b", "Command1", "Command5"},
        {"Form30c", "Command4", "Command3"}, {"Form30c", "Command5", "Command1"}, {"Form31b", "Command1", "Command5"},
        {"Form40b", "Command2", "Command5"},
    };
    for (const Pair& c : pairs) {
        SCOPED_TRACE(std::string(c.form) + " " + c.clear + "/" + c.repeat);
        ui::Form& f = app.load(c.form);
        auto* clear = dynamic_cast<ui::CommandButton*>(f.control(c.clear));
        auto* repeat = dynamic_cast<ui::CommandButton*>(f.control(c.repeat));
        ASSERT_NE(clear, nullptr);
        ASSERT_NE(repeat, nullptr);
        EXPECT_EQ(clear->caption(), "");
        EXPECT_EQ(repeat->caption(), "");
        EXPECT_EQ(clear->toolTipText(), "Limpar a última linha");
        EXPECT_EQ(repeat->toolTipText(), "Repetir a última linha");
        EXPECT_EQ(clear->picture(), "limpar");
        EXPECT_EQ(repeat->picture(), "repetir");
        const bool row = clear->top() == repeat->top() && clear->left() + clear->width() <= repeat->left();
        const bool column = clear->left() == repeat->left() && clear->top() + clear->height() <= repeat->top();
        EXPECT_TRUE(row || column);
    }
}

// The pictures of one window never look alike: repeat and clear, back and forward differ.
TEST_F(ProgramWindows, ThePairedPicturesDiffer)
{
    EXPECT_NE(qt::drawnIcon("repetir", 32).toImage(), qt::drawnIcon("limpar", 32).toImage());
    EXPECT_NE(qt::drawnIcon("andar", 32).toImage(), qt::drawnIcon("secao", 32).toImage());
    EXPECT_NE(qt::drawnIcon("voltar", 32).toImage(), qt::drawnIcon("avancar", 32).toImage());
}

} // namespace
