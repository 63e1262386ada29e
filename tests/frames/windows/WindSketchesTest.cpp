// The fixed sketches of the three wind windows: every label whole on one row inside its frame,
// transparent and clear of every line (so no line is cut and no label struck through), and the
// marks each sketch must carry.
#include "frames/windows/Form32.h"
#include "frames/windows/Form32b.h"
#include "frames/windows/Form32c.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "program/TestProgram.h"
#include "toolkit/Toolkit.h"

namespace zirta::frames {
namespace {

// Whether the segment comes within `pad` twips of the rectangle (sampled every 5 twips).
bool crosses(const ui::Line& l, double left, double top, double right, double bottom, double pad)
{
    const double n = std::max(1.0, std::ceil(std::hypot(l.x2() - l.x1(), l.y2() - l.y1()) / 5));
    for (int i = 0; i <= n; ++i) {
        const double x = l.x1() + (l.x2() - l.x1()) * i / n, y = l.y1() + (l.y2() - l.y1()) * i / n;
        if (x >= left - pad && x <= right + pad && y >= top - pad && y <= bottom + pad)
            return true;
    }
    return false;
}

// Checks every label of the sketch frame against its frame and the frame's lines; returns the
// captions, in order.
std::vector<std::string> checkSketch(ui::Application& app, ui::Frame& frame, const std::set<std::string>& fields)
{
    std::vector<const ui::Line*> lines;
    std::vector<const ui::Label*> labels;
    for (ui::Control* c : frame.children()) {
        if (auto* l = dynamic_cast<ui::Line*>(c))
            lines.push_back(l);
        else if (auto* b = dynamic_cast<ui::Label*>(c); b && !fields.count(b->name()))
            labels.push_back(b);
    }
    std::vector<std::string> captions;
    for (const ui::Label* b : labels) {
        const std::string& t = b->caption();
        captions.push_back(t);
        const double w = app.textMetrics().textWidth(b->font(), t);
        const double h = app.textMetrics().lineHeight(b->font());
        EXPECT_EQ(b->backStyle(), 0) << t << ": an opaque label erases the lines under it";
        EXPECT_LE(w, b->width() + 1e-9) << t << ": the caption wraps or is cut";
        EXPECT_GE(b->left(), 0) << t;
        EXPECT_LE(b->left() + std::max(w, b->width()), frame.width()) << t << ": past the frame's right border";
        EXPECT_LE(b->top() + h, frame.height()) << t << ": past the frame's bottom border";
        for (const ui::Line* l : lines)
            EXPECT_FALSE(crosses(*l, b->left(), b->top(), b->left() + w, b->top() + h, 0))
                << t << " is written over " << l->name();
    }
    return captions;
}

bool hasCaption(const std::vector<std::string>& captions, const std::string& t)
{
    return std::find(captions.begin(), captions.end(), t) != captions.end();
}

// Lines that meet `tip` (an arrowhead has two strokes beside the shaft).
int linesAt(const ui::Frame& frame, double x, double y)
{
    int n = 0;
    for (ui::Control* c : frame.children())
        if (auto* l = dynamic_cast<ui::Line*>(c))
            if ((std::abs(l->x1() - x) < 1 && std::abs(l->y1() - y) < 1) ||
                (std::abs(l->x2() - x) < 1 && std::abs(l->y2() - y) < 1))
                ++n;
    return n;
}

struct WindSketches : ::testing::Test {
    program::testing::FreshProgram app;
};

TEST_F(WindSketches, PlanOfThePanels)
{
    auto& f = app.form<Form32>();
    const auto captions = checkSketch(app, f.Frame6, {});
    for (const char* t : {"x", "y", "A", "B", "1", "2", "3", "n", "i", "α"})
        EXPECT_TRUE(hasCaption(captions, t)) << t;
}

TEST_F(WindSketches, ElevationOfTheFloorUnderStudy)
{
    auto& f = app.form<Form32b>();
    const auto captions =
        checkSketch(app, f.Frame2, {"Label2", "Label3", "Label4", "Label5"});
    for (const char* t : {"piso em estudo", "Z", "hi", "hs", "L", "Vento"})
        EXPECT_TRUE(hasCaption(captions, t)) << t;
    // The wind has an arrowhead at its tip.
    EXPECT_GE(linesAt(f.Frame2, f.Line5.x2(), f.Line5.y2()), 3);
}

TEST_F(WindSketches, PlanOfTheBuildingInTheWind)
{
    auto& f = app.form<Form32c>();
    const auto captions = checkSketch(app, f.Frame1, {"Label1", "Label2"});
    for (const char* t : {"Edificação", "A", "B", "x", "y", "Vento", "θ", "ea", "eb"})
        EXPECT_TRUE(hasCaption(captions, t)) << t;
    EXPECT_GE(linesAt(f.Frame1, f.Line5.x2(), f.Line5.y2()), 3);
    // The wind crosses a good part of the sketch, not a stub.
    EXPECT_GE(std::hypot(f.Line5.x2() - f.Line5.x1(), f.Line5.y2() - f.Line5.y1()), 1000);
}

} // namespace
} // namespace zirta::frames
