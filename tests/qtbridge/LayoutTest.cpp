// Every window of the program as the bridge shows it: each label's, frame's, button's, option's and
// grid heading's text fits its control at the real face (Liberation Sans through fontconfig), and
// each control lies inside its frame (below the frame's caption) and inside its window.

#include "QtTestSupport.h"

#include "program/Program.h"
#include "qtbridge/Convert.h"
#include "qtbridge/Services.h"
#include "toolkit/Application.h"
#include "toolkit/Grid.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using namespace zirta;
using namespace zirta::qt::testing;

namespace {

// Findings a window's own design asks for, as "Window.Control what".
const std::set<std::string> allowed = {
    // The main window's and the backdrop's background picture is as large as an 800 x 600 screen
    // needs and is cut by a smaller window.
    "Form0.Image1 out of its window",
    "Form0b.Image1 out of its window",
    // The tip window's icon is 615 twips high in a window 540 high: it is cut at the bottom.
    "FormTip.Picture1 out of its window",
    // The elevation sketch of the wind window is redrawn by its own work (labels of the storeys).
    "Form32b.Label7 out of its frame sideways",
};

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

Box pixels(const ui::Control& c)
{
    return {c.left() / qt::twipsPerPixel, c.top() / qt::twipsPerPixel, c.width() / qt::twipsPerPixel,
            c.height() / qt::twipsPerPixel};
}

QFont faceOf(const qt::Bridge& bridge, const ui::Control& c)
{
    if (QWidget* w = bridge.widget(c))
        return w->font();
    return qt::qfont(c.font(), 96.0);
}

bool windowed(const ui::Control& c)
{
    const std::string_view k = c.kind();
    return k == "TextBox" || k == "ListBox" || k == "ComboBox" || k == "CommandButton" || k == "Grid" ||
           k == "PictureBox" || k == "DriveListBox" || k == "DirListBox" || k == "FileListBox";
}

// Where a label draws its text: the rows its caption breaks into, aligned in the label.
Box labelText(const ui::Label& l, const QFontMetricsF& fm, const QString& text)
{
    const Box b = pixels(l);
    const bool wraps = !l.autoSize() || l.wordWrap();
    QRectF r = wraps ? fm.boundingRect(QRectF(0, 0, b.w, 1e5), Qt::TextWordWrap, text)
                     : QRectF(0, 0, fm.horizontalAdvance(text), fm.height());
    if (wraps) {
        // The width of the longest row as drawn.
        double widest = 0;
        for (const QString& word : text.split(QLatin1Char(' ')))
            widest = std::max(widest, fm.horizontalAdvance(word));
        r.setWidth(std::max(std::min(r.width(), b.w), widest));
    }
    double x = b.x;
    if (l.alignment() == ui::Alignment::Right)
        x = b.right() - r.width();
    else if (l.alignment() == ui::Alignment::Center)
        x = b.x + (b.w - r.width()) / 2;
    return {x, b.y, r.width(), r.height()};
}

// Visible itself and in every frame around it (the window itself may be hidden by its own load).
bool shownInForm(const ui::Control& c)
{
    if (!c.visible())
        return false;
    auto* fr = dynamic_cast<const ui::Frame*>(&c.container());
    return !fr || shownInForm(*fr);
}

class Checker {
public:
    Checker(const qt::Bridge& bridge, const std::string& form) : bridge_(bridge), form_(form) {}

    void control(const ui::Control& c)
    {
        const QFontMetricsF fm(faceOf(bridge_, c));
        const Box b = pixels(c);
        if (auto* l = dynamic_cast<const ui::Label*>(&c)) {
            const QString text = qt::shownText(l->displayCaption(), l->font()).trimmed();
            if (text.isEmpty())
                return;
            const Box t = labelText(*l, fm, text);
            const double border = l->borderStyle() ? 2 : 0;
            if (t.w > b.w - border + 0.5)
                report(c, "text wider than its label", t.w, b.w);
            if (t.h > b.h - border + 0.5 && b.h > 0)
                report(c, "text taller than its label", t.h, b.h);
            siblingsOf(c, t);
        } else if (auto* fr = dynamic_cast<const ui::Frame*>(&c)) {
            const QString caption = qt::shownText(qt::stripMnemonic(fr->caption()), fr->font());
            if (!caption.isEmpty() && fr->borderStyle() && 7 + fm.horizontalAdvance(caption) + 4 > b.w)
                report(c, "caption wider than its frame", 7 + fm.horizontalAdvance(caption) + 4, b.w);
        } else if (auto* cb = dynamic_cast<const ui::CommandButton*>(&c)) {
            const QString caption = qt::qstr(qt::stripMnemonic(cb->caption()));
            const double room = b.w - (cb->style() == 1 ? 28 : 6);
            if (!caption.isEmpty() && fm.horizontalAdvance(caption) > room)
                report(c, "caption wider than its button", fm.horizontalAdvance(caption), room);
        } else if (c.kind() == "OptionButton" || c.kind() == "CheckBox") {
            const QString caption = qt::qstr(qt::stripMnemonic(c.shownText()));
            // The round or square mark and its gap take 18 pixels.
            if (!caption.isEmpty() && 18 + fm.horizontalAdvance(caption) > b.w + 0.5)
                report(c, "caption wider than its button", 18 + fm.horizontalAdvance(caption), b.w);
        } else if (auto* g = dynamic_cast<const ui::Grid*>(&c)) {
            for (int r = 0; r < g->fixedRows(); ++r)
                for (int col = 0; col < g->cols(); ++col) {
                    const double w = g->colWidth(col) / qt::twipsPerPixel;
                    const QString text = qt::qstr(g->textMatrix(r, col));
                    // A cell draws its text 3 pixels in from each side.
                    if (w > 0 && fm.horizontalAdvance(text) + 6 > w + 0.5)
                        report(c, "heading " + std::to_string(col) + " wider than its column",
                               fm.horizontalAdvance(text) + 6, w);
                }
        }
        inside(c);
    }

    std::vector<std::string> findings;

private:
    void report(const ui::Control& c, const std::string& what, double need, double room)
    {
        const std::string key = form_ + "." + c.name() + " " + what;
        if (allowed.count(key))
            return;
        std::ostringstream s;
        s << key << " (" << need << " px for " << room << ")";
        findings.push_back(s.str());
    }

    // Inside the frame's border and below its caption, or inside the window's client area.
    void inside(const ui::Control& c)
    {
        Box b = pixels(c);
        if (c.kind() == "Line" || c.kind() == "Timer" || c.kind() == "Menu" || b.w <= 0 || b.h <= 0)
            return;
        if (auto* l = dynamic_cast<const ui::Label*>(&c)) {
            // A transparent label is as big as its text; an opaque one paints its whole box.
            if (l->backStyle() == 0 && l->borderStyle() == 0) {
                const QString text = qt::shownText(l->displayCaption(), l->font()).trimmed();
                if (text.isEmpty())
                    return;
                b = labelText(*l, QFontMetricsF(faceOf(bridge_, c)), text);
            }
        }
        auto* fr = dynamic_cast<const ui::Frame*>(&c.container());
        if (fr && fr->borderStyle()) {
            const Box f = pixels(*fr);
            const QFontMetricsF fm(faceOf(bridge_, *fr));
            const QString caption = qt::shownText(qt::stripMnemonic(fr->caption()), fr->font());
            // The etched border is 2 pixels wide; its top runs through the middle of the caption.
            // A text keeps 2 pixels more from the border's inner side.
            const double top = caption.isEmpty() ? std::floor(fm.height() / 2) + 2 : fm.height();
            const double side = c.kind() == "Label" ? 4 : 2;
            if (b.x < side || b.right() > f.w - side)
                report(c, "out of its frame sideways", b.x < side ? b.x : b.right(), f.w);
            if (b.bottom() > f.h - 2)
                report(c, "below its frame's border", b.bottom(), f.h - 2);
            const bool underCaption = b.x < 7 + fm.horizontalAdvance(caption) + 4 && b.right() > 7;
            if (b.y < (underCaption ? top : std::floor(fm.height() / 2) + 2))
                report(c, underCaption ? "on its frame's caption" : "on its frame's top border", b.y, top);
        } else if (&c.container() == static_cast<const ui::Container*>(&c.form())) {
            const Box w{0, 0, c.form().scaleWidth() / qt::twipsPerPixel,
                        c.form().scaleHeight() / qt::twipsPerPixel};
            if (b.right() > w.w + 0.5 || b.bottom() > w.h + 0.5)
                report(c, "out of its window", std::max(b.right() - w.w, b.bottom() - w.h), 0);
        }
    }

    // A label's text keeps a 2-pixel gap from the boxes, lists and buttons beside it.
    void siblingsOf(const ui::Control& c, const Box& t)
    {
        for (const ui::Control* o : c.container().children()) {
            if (o == &c || !o->visible() || !windowed(*o))
                continue;
            const Box b = pixels(*o);
            const bool rows = t.y < b.bottom() && b.y < t.bottom();
            const bool touches = t.x < b.right() + 2 && b.x < t.right() + 2;
            if (rows && touches)
                report(c, "text touches " + o->name(), t.right(), b.x);
        }
    }

    const qt::Bridge& bridge_;
    std::string form_;
};

// The measures below are those of the faces Qt really draws with: fontconfig must give Liberation
// Sans for the windows' faces and Liberation Sans Narrow for the narrow one.
TEST(Layout, TheWindowsFacesAreTheLiberationFaces)
{
    qtApp();
    EXPECT_EQ(QFontInfo(qt::qfont(ui::Font{"MS Sans Serif", 8.25}, 96.0)).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(qt::qfont(ui::Font{"Arial Narrow", 8.25}, 96.0)).family(),
              QStringLiteral("Liberation Sans Narrow"));
}

TEST(Layout, EveryTextFitsItsControlAndEveryControlItsFrame)
{
    qtApp();
    ui::Application probe;
    program::registerProgram(probe);
    std::vector<std::string> findings;
    int windows = 0, controls = 0;
    for (const std::string& name : probe.registeredNames()) {
        ui::Application app;
        app.setScreen(qt::screenMetrics());
        program::registerProgram(app);
        qt::Bridge bridge(app);
        try {
            app.show(name);
        } catch (const std::exception&) {
            continue;
        }
        QApplication::processEvents();
        ui::Form* f = app.find(name);
        if (!f)
            continue;
        Checker check(bridge, name);
        ++windows;
        for (const ui::Control* c : f->controls())
            if (shownInForm(*c)) {
                check.control(*c);
                ++controls;
            }
        findings.insert(findings.end(), check.findings.begin(), check.findings.end());
    }
    std::string all;
    for (const std::string& s : findings)
        all += s + "\n";
    EXPECT_GT(windows, 100);
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings in " << windows << " windows, " << controls
                                  << " controls:\n"
                                  << all;
}

} // namespace
