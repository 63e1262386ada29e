// Every window of the program as the bridge shows it: each label's, frame's, button's, option's and
// grid heading's text fits its control at the real face (Liberation Sans through fontconfig), and
// each control lies inside its frame (below the frame's caption) and inside its window. Every result
// box and result grid column, filled with the widest result of realistic size it can hold, shows it
// whole.

#include "QtTestSupport.h"

#include "app/RealisticResults.h"
#include "program/EveryWindow.h"

#include "program/TestProgram.h"
#include "qtbridge/Convert.h"
#include "qtbridge/Services.h"
#include "toolkit/Application.h"
#include "toolkit/Captions.h"
#include "toolkit/Grid.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>

#include <gtest/gtest.h>

#include <map>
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
            const QString caption = qt::shownText(ui::captionAsDrawn(fr->caption()), fr->font());
            if (!caption.isEmpty() && fr->borderStyle() && 7 + fm.horizontalAdvance(caption) + 4 > b.w)
                report(c, "caption wider than its frame", 7 + fm.horizontalAdvance(caption) + 4, b.w);
        } else if (auto* cb = dynamic_cast<const ui::CommandButton*>(&c)) {
            const QString caption = qt::qstr(ui::captionAsDrawn(cb->caption()));
            const double room = b.w - (cb->style() == 1 ? 28 : 6);
            if (!caption.isEmpty() && fm.horizontalAdvance(caption) > room)
                report(c, "caption wider than its button", fm.horizontalAdvance(caption), room);
        } else if (c.kind() == "OptionButton" || c.kind() == "CheckBox") {
            const QString caption = qt::qstr(ui::captionAsDrawn(c.shownText()));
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
            const QString caption = qt::shownText(ui::captionAsDrawn(fr->caption()), fr->font());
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
    std::vector<std::string> findings;
    int windows = 0, controls = 0;
    for (const std::string& name : program::testing::everyWindow()) {
        program::testing::FreshProgram app(qt::screenMetrics());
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

// --- results of realistic size ---------------------------------------------------------------
// The widest text each result box and result grid column must show whole: the realistic extremes of
// app/RealisticResults.h. A box written in full (ui::TextBox::writtenInFull) is not measured: it
// holds the whole text, and its caret reaches and shows the end of it.
namespace widest = zirta::realistic;

// Window, its result controls ("Text7", or "Grade1:2" for column 2 of a grid), the widest text.
struct Filled {
    const char* window;
    const char* controls;
    const char* text;
};

const std::vector<Filled>& resultsOfRealisticSize()
{
    using namespace widest;
    static const std::vector<Filled> table = {
        // Beams: design, bar arrangement, checks, shear, torsion, anchorage, serviceability.
        {"Form7", "Text7 Text8", measure},
        {"Form10", "Text11 Text12", measure},
        {"Form8", "Text1 Text2 Text9 Text10", measure},
        {"Form8", "Text3 Text6", count},
        {"Form8", "Text5 Text8", diameter},
        {"Form10b", "Text1 Text2 Text9 Text10", measure},
        {"Form10b", "Text3 Text6", count},
        {"Form10b", "Text5 Text8", diameter},
        {"Form8b", "Text12 Text14", measure},
        {"Form8b", "Text2 Text7", count},
        {"Form8b", "Text4 Text9", diameter},
        {"Form10c", "Text12 Text14", measure},
        {"Form10c", "Text2 Text7", count},
        {"Form10c", "Text4 Text9", diameter},
        {"Form9", "Text7", force},
        {"Form11", "Text9", force},
        {"Form5", "Text6", measure},
        {"Form5", "Text7", diameter},
        {"Form5", "Text8 Text9", count},
        {"Form6b", "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8", measure},
        {"Form6b", "Text9", diameter},
        {"Form6b", "Text10 Text11", count},
        {"Form36", "Text6 Text7", length},
        {"Form37", "Text6 Text7", length},
        {"Form38", "Text6 Text7", length},
        {"Form39c", "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8", slab},
        // Continuous beams: reactions, end forces, moments; zero-moment points.
        {"Form34d", "Grade1:1 Grade1:2 Grade2:1 Grade2:2 Grade3:1 Grade3:2 Grade3:3 Grade4:1 Grade4:2 Grade4:4",
         force},
        {"Form34d", "Grade1:0 Grade2:0 Grade3:0 Grade4:0 Grade4:3", count},
        {"Form34e", "Grade1:1 Grade1:2 Grade2:1", measure},
        {"Form34e", "Grade1:0 Grade2:0", count},
        // Columns: section designs and checks, oblique bending, ties, design situations.
        {"Form12", "Text10 Text11 Text17", measure},
        {"Form12", "Text12", count},
        {"Form12", "Text13", diameter},
        {"Form12d", "Text10 Text11 Text19", measure},
        {"Form12d", "Text17", count},
        {"Form12d", "Text18", diameter},
        {"Form14", "Text9 Text10 Text19", measure},
        {"Form14", "Text12", count},
        {"Form14", "Text13", diameter},
        {"Form14c", "Text9 Text10 Text19", measure},
        {"Form14c", "Text12", count},
        {"Form14c", "Text13", diameter},
        {"Form13", "Text10", force},
        {"Form13e", "Text11", force},
        {"Form15", "Text8", force},
        {"Form25", "Text9", force},
        {"Form16", "Text9 Text10 Text19", measure},
        {"Form16", "Text11", count},
        {"Form16", "Text12", diameter},
        {"Form18", "Text10 Text11", measure},
        {"Form19", "Text10", measure},
        {"Form35c", "Text1", "PILAR DE EXTREMIDADE"},
        {"Form35c", "Text1", "PILAR INTERMEDIÁRIO"},
        {"Form35c", "Text2 Text3 Text5 Text6 Text7 Text8 Text10 Text11 Text12 Text13 Grade1:1 Grade1:2", measure},
        {"Form35c", "Grade1:0", count},
        // Frames: equivalent stiffness, wind on bracing panels, plane frames.
        {"Form30", "Text11", stiffness},
        {"Form30", "Text12", inertia},
        {"Form31", "Text11", stiffness},
        {"Form31", "Text12 Text4", inertia},
        {"Form32", "Text5", level},
        {"Form32", "Grade1:1", force},
        {"Form32", "Grade1:0", count},
        {"Form33", "Text7", totalLoad},
        {"Form33e", "Grade1:2 Grade1:3 Grade1:4 Grade2:2 Grade2:3 Grade2:4 Grade2:5 Grade4:1 Grade4:2 Grade4:3",
         frameForce},
        {"Form33e", "Grade1:0 Grade1:1 Grade2:0 Grade2:1 Grade3:0 Grade4:0", count},
        {"Form33e", "Grade3:1 Text2", displacement},
        {"Form33e", "Text1 Text3", measure},
        // Slabs.
        {"Form20", "Text7", measure},
        {"Form20", "Text8", diameter},
        {"Form20", "Text9", count},
        {"Form21", "Text6 Text7", measure},
        {"Form21", "Text4", "Dispensa-se o uso de armadura transversal."},
        {"Form21", "Text4", "Armadura transversal obrigatória."},
        {"Form22b", "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text10 Text11 Text12 Text13 Text14 Text15 "
                    "Text17 Text18",
         slab},
        {"Form22c", "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text11 Text12 Text13 Text14 Text15 Text16 "
                    "Text17 Text18",
         slab},
        {"Form22d", "Text4 Text5 Text6 Text7 Text8 Text9 Text12 Text16", slab},
        {"Form23b", "Text1 Text2 Text3 Text4", slab},
        {"Form24b", "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text10 Text11 Text12 Text13 Text14 Text15 "
                    "Text16 Text17 Text18 Text19 Text20 Text21",
         slab},
        {"Form24c", "Text1 Text2 Text3 Text5 Text6 Text13 Text14 Text15 Text17 Text18 Text19", slab},
        {"Form24e", "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9", slab},
        {"Form24f", "Grade2:1 Grade2:2 Grade2:3 Grade1:1", slab},
        {"Form24f", "Grade2:0", "no centro"},
        {"Form24f", "Grade1:0", count},
        {"Form40c", "Grade1:1", force},
        {"Form40c", "Grade1:0", count},
        {"Form40c", "Text1 Text2 Text3 Text4", slab},
    };
    return table;
}

// The width a one-line box leaves its text: the box less its frame and the line edit's margins.
double textRoom(const QLineEdit& edit, const Box& b)
{
    QStyleOptionFrame opt;
    opt.initFrom(&edit);
    opt.rect = QRect(0, 0, qRound(b.w), qRound(b.h));
    opt.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &edit) : 0;
    opt.midLineWidth = 0;
    const QRect r = edit.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &edit)
                        .marginsRemoved(edit.textMargins());
    // The line edit keeps 2 pixels from each side of its contents.
    return r.width() - 4;
}

// A box written in full holds `text` whole: the line edit has all of it, and the caret put at its
// end by the model scrolls the end into view, as at its start the start.
bool showsWholeWhenScrolled(ui::TextBox& box, QLineEdit& edit, const std::string& text)
{
    if (edit.text() != qt::qstr(text))
        return false;
    const QRect room = edit.contentsRect();
    for (int at : {box.length(), 0}) {
        box.setSelStart(at);
        QApplication::processEvents();
        if (edit.cursorPosition() != at ||
            !room.contains(edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center()))
            return false;
    }
    return true;
}

// Rows a result grid gets for the test: enough to need its scroll bar.
constexpr int filledRows = 40;

TEST(Layout, EveryResultOfRealisticSizeShowsWhole)
{
    qtApp();
    std::map<std::string, std::vector<const Filled*>> byWindow;
    for (const Filled& f : resultsOfRealisticSize())
        byWindow[f.window].push_back(&f);
    std::vector<std::string> findings;
    int filled = 0;
    for (const auto& [name, entries] : byWindow) {
        program::testing::FreshProgram app(qt::screenMetrics());
        qt::Bridge bridge(app);
        app.show(name);
        QApplication::processEvents();
        ui::Form* f = app.find(name);
        if (!f) {
            findings.push_back(name + " does not stay loaded");
            continue;
        }
        std::set<ui::Grid*> grids;
        for (const Filled* e : entries) {
            std::istringstream names(e->controls);
            for (std::string c; names >> c;) {
                const std::string key = name + "." + c;
                const auto colon = c.find(':');
                ui::Control* control = f->control(c.substr(0, colon));
                auto* box = dynamic_cast<ui::TextBox*>(control);
                auto* grid = dynamic_cast<ui::Grid*>(control);
                // The text needs `need` pixels of the `room` the control gives it.
                auto whole = [&](double need, double room) {
                    if (need > room + 0.5) {
                        std::ostringstream s;
                        s << key << " does not show \"" << e->text << "\" whole (" << need << " px for " << room
                          << ")";
                        findings.push_back(s.str());
                    }
                };
                if (colon == std::string::npos && box) {
                    box->setText(e->text);
                    QApplication::processEvents();
                    auto* edit = dynamic_cast<QLineEdit*>(bridge.widget(*box));
                    if (box->text() != e->text) {
                        findings.push_back(key + " cuts \"" + e->text + "\" to \"" + box->text() + "\"");
                    } else if (!edit) {
                        findings.push_back(key + " is not a one-line box");
                    } else if (box->writtenInFull()) {
                        if (!showsWholeWhenScrolled(*box, *edit, e->text))
                            findings.push_back(key + " does not hold \"" + e->text + "\" whole");
                    } else {
                        whole(QFontMetricsF(edit->font()).horizontalAdvance(qt::qstr(e->text)),
                              textRoom(*edit, pixels(*box)));
                    }
                    ++filled;
                } else if (colon != std::string::npos && grid && std::stoi(c.substr(colon + 1)) < grid->cols()) {
                    const int col = std::stoi(c.substr(colon + 1));
                    if (grid->rows() < grid->fixedRows() + filledRows)
                        grid->setRows(grid->fixedRows() + filledRows);
                    for (int r = grid->fixedRows(); r < grid->rows(); ++r)
                        grid->setTextMatrix(r, col, e->text);
                    grids.insert(grid);
                    // A cell draws its text 3 pixels in from each side.
                    whole(QFontMetricsF(faceOf(bridge, *grid)).horizontalAdvance(qt::qstr(e->text)) + 6,
                          grid->colWidth(col) / qt::twipsPerPixel);
                    ++filled;
                } else {
                    findings.push_back(key + " is no result box or grid column of the window");
                }
            }
        }
        // Filled, every result grid shows all its columns beside its scroll bar.
        QApplication::processEvents();
        for (ui::Grid* g : grids) {
            auto* table = bridge.widget(*g) ? bridge.widget(*g)->findChild<QTableView*>() : nullptr;
            if (!table)
                continue;
            table->parentWidget()->layout()->activate();
            const int columns = table->horizontalHeader()->length();
            const int room = table->viewport()->width();
            if (columns > room) {
                std::ostringstream s;
                s << name << "." << g->name() << " columns wider than the grid (" << columns << " px for " << room
                  << ")";
                findings.push_back(s.str());
            }
        }
    }
    std::string all;
    for (const std::string& s : findings)
        all += s + "\n";
    EXPECT_GT(filled, 200);
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings in " << filled << " results:\n" << all;
}

// The boxes written in full take texts longer than they are wide (a load total of the largest
// number read from a file, an inertia of 1E-30 m4 with its 15 digits): each holds such a text whole,
// its caret and selection reach all of it, and the end scrolls into view.
TEST(Layout, BoxWrittenInFullHoldsALongTextWhole)
{
    qtApp();
    const std::string longo = "0.000000000000000000000000000001234567890123456";
    for (const auto& [janela, caixa] : std::vector<std::pair<std::string, std::string>>{
             {"Form33", "Text7"}, {"Form30", "Text11"}, {"Form31", "Text4"}, {"Form32", "Text5"}}) {
        program::testing::FreshProgram app(qt::screenMetrics());
        qt::Bridge bridge(app);
        app.show(janela);
        QApplication::processEvents();
        auto* box = dynamic_cast<ui::TextBox*>(app.find(janela)->control(caixa));
        ASSERT_NE(box, nullptr) << janela << "." << caixa;
        // The wind module's results frame shows only after a calculation.
        if (auto* frame = app.find(janela)->control("Frame5"); frame && janela == "Form32")
            frame->setVisible(true);
        EXPECT_TRUE(box->writtenInFull()) << janela << "." << caixa;
        box->setText(longo);
        QApplication::processEvents();
        auto* edit = dynamic_cast<QLineEdit*>(bridge.widget(*box));
        ASSERT_NE(edit, nullptr);
        EXPECT_GT(QFontMetricsF(edit->font()).horizontalAdvance(qt::qstr(longo)), edit->contentsRect().width())
            << janela << "." << caixa << " is wide enough for the whole text: the test shows no scrolling";
        EXPECT_TRUE(showsWholeWhenScrolled(*box, *edit, longo)) << janela << "." << caixa;
        box->setSelStart(0);
        box->setSelLength(box->length());
        QApplication::processEvents();
        EXPECT_EQ(edit->selectedText(), qt::qstr(longo)) << janela << "." << caixa;
    }
}

} // namespace
