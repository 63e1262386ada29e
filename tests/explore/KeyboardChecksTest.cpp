// Reading order, the order Tab goes through a window whose design gives none, on small layouts whose
// order is plain to the eye; the keyboard check on small windows made to fail it; then every window
// of the program, as it first opens, against it.
#include "explore/KeyboardChecks.h"

#include "program/EveryWindow.h"
#include "program/TestProgram.h"
#include "toolkit/FileLists.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zirta {
namespace {

// One control of a layout: kind ("box", "frame", "label", "picture"), name, the frame it stands in
// ("" the window), geometry in twips, shown.
struct Piece {
    const char* kind;
    const char* name;
    const char* in;
    double left, top, width, height;
    bool shown = true;
};

class LayoutForm : public ui::Form {
public:
    using ui::Form::Form;
    // A control leaves the frame it stands in as it goes: the frames, built before what stands in
    // them, go last.
    ~LayoutForm() override
    {
        while (!owned_.empty())
            owned_.pop_back();
    }
    void build(const std::vector<Piece>& pieces)
    {
        for (const Piece& p : pieces) {
            ui::Container& parent = std::string(p.in).empty() ? static_cast<ui::Container&>(*this)
                                                              : *dynamic_cast<ui::Frame*>(control(p.in));
            std::unique_ptr<ui::Control> c;
            const std::string kind = p.kind;
            if (kind == "box")
                c = std::make_unique<ui::TextBox>(parent, p.name);
            else if (kind == "frame")
                c = std::make_unique<ui::Frame>(parent, p.name);
            else if (kind == "label")
                c = std::make_unique<ui::Label>(parent, p.name);
            else
                c = std::make_unique<ui::PictureBox>(parent, p.name);
            c->move(p.left, p.top, p.width, p.height);
            c->setVisible(p.shown);
            owned_.push_back(std::move(c));
        }
    }

private:
    std::vector<std::unique_ptr<ui::Control>> owned_;
};

std::string names(const std::vector<ui::Control*>& v)
{
    std::string out;
    for (const ui::Control* c : v)
        out += (out.empty() ? "" : " ") + c->name();
    return out;
}

struct LayoutCase {
    const char* what;
    std::vector<Piece> pieces;
    const char* expected;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }
};

class ReadingOrder : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ReadingOrder, OfSmallLayouts)
{
    ui::Application app;
    app.registerForm("Janela", [](ui::Application& a) { return std::make_unique<LayoutForm>(a); });
    auto& f = static_cast<LayoutForm&>(app.load("Janela"));
    f.build(GetParam().pieces);
    EXPECT_EQ(names(explore::readingOrder(f)), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadingOrder,
    ::testing::Values(
        LayoutCase{"two rows of two boxes: row by row",
                   {{"box", "A", "", 0, 0, 1000, 300}, {"box", "B", "", 2000, 0, 1000, 300},
                    {"box", "C", "", 0, 600, 1000, 300}, {"box", "D", "", 2000, 600, 1000, 300}},
                   "A B C D"},
        LayoutCase{"boxes of one row at slightly different heights stay one row",
                   {{"box", "B", "", 2000, 30, 1000, 300}, {"box", "A", "", 0, 0, 1000, 315},
                    {"box", "C", "", 0, 600, 1000, 300}},
                   "A B C"},
        LayoutCase{"a frame taller than its neighbour: column by column, each frame whole",
                   {{"frame", "F1", "", 0, 0, 1800, 1000}, {"box", "A", "F1", 100, 200, 1000, 300},
                    {"box", "B", "F1", 100, 600, 1000, 300}, {"frame", "F2", "", 2000, 0, 1800, 1400},
                    {"box", "C", "F2", 100, 200, 1000, 300}, {"box", "D", "F2", 100, 600, 1000, 300},
                    {"box", "E", "F2", 100, 1000, 1000, 300}},
                   "A B C D E"},
        LayoutCase{"a column beside a grid of boxes: the column, then the grid row by row",
                   {{"frame", "F1", "", 0, 0, 1800, 2000}, {"box", "A", "F1", 100, 200, 1000, 300},
                    {"box", "B", "", 2000, 0, 1000, 300}, {"box", "C", "", 4000, 0, 1000, 300},
                    {"box", "D", "", 2000, 1000, 1000, 300}, {"box", "E", "", 4000, 1000, 1000, 300}},
                   "A B C D E"},
        LayoutCase{"a drawing down the middle divides the window into columns",
                   {{"box", "A", "", 0, 0, 1000, 300}, {"box", "B", "", 0, 1000, 1000, 300},
                    {"picture", "P", "", 2000, 0, 1500, 2000}, {"box", "C", "", 4000, 0, 1000, 300}},
                   "A B C"},
        LayoutCase{"without the drawing the same boxes are read by rows",
                   {{"box", "A", "", 0, 0, 1000, 300}, {"box", "B", "", 0, 1000, 1000, 300},
                    {"picture", "P", "", 2000, 0, 1500, 2000, false}, {"box", "C", "", 4000, 0, 1000, 300}},
                   "A C B"},
        LayoutCase{"a tall note between two columns of boxes stands in the way of the rows",
                   {{"box", "A", "", 0, 0, 1000, 300}, {"box", "B", "", 0, 600, 1000, 300},
                    {"label", "L", "", 1200, 0, 700, 1000}, {"box", "C", "", 2000, 0, 1000, 300},
                    {"box", "D", "", 2000, 600, 1000, 300}},
                   "A B C D"},
        LayoutCase{"a frame is read whole where it stands",
                   {{"frame", "F", "", 0, 0, 2000, 2000}, {"box", "B", "F", 100, 1500, 1000, 300},
                    {"box", "A", "F", 100, 100, 1000, 300}, {"box", "C", "", 2200, 1400, 1000, 300}},
                   "A B C"},
        LayoutCase{"overlapping boxes: by top edge, then left edge",
                   {{"box", "A", "", 0, 0, 1000, 300}, {"box", "B", "", 500, -100, 1000, 300}},
                   "B A"},
        LayoutCase{"a hidden box and the boxes of a hidden frame take no place",
                   {{"box", "A", "", 0, 0, 1000, 300}, {"box", "H", "", 2000, 0, 1000, 300, false},
                    {"frame", "F", "", 0, 600, 3000, 1000, false}, {"box", "G", "F", 100, 100, 1000, 300},
                    {"box", "B", "", 0, 2000, 1000, 300}},
                   "A B"}),
    [](const ::testing::TestParamInfo<LayoutCase>& i) { return "case" + std::to_string(i.index); });

ui::Control* named(const ui::Form& f, const char* name)
{
    ui::Control* c = f.control(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Controls whose order the design gives take, in that order, the places reading order gives them.
TEST(ReadingOrder, DesignControlsKeepTheirOrderInTheirPlaces)
{
    ui::Application app;
    app.registerForm("Janela", [](ui::Application& a) { return std::make_unique<LayoutForm>(a); });
    auto& f = static_cast<LayoutForm&>(app.load("Janela"));
    f.build({{"box", "A", "", 0, 0, 1000, 300},
             {"box", "B", "", 2000, 0, 1000, 300},
             {"box", "C", "", 0, 600, 1000, 300},
             {"box", "D", "", 2000, 600, 1000, 300},
             {"box", "H", "", 4000, 0, 1000, 300, false}});
    EXPECT_EQ(names(explore::expectedTabOrder(f)), "A B C D");
    f.setDesignTabOrder({named(f, "D"), named(f, "A")});
    EXPECT_EQ(names(explore::expectedTabOrder(f)), "D B C A");
    f.setDesignTabOrder({named(f, "D"), named(f, "H"), named(f, "B")});
    EXPECT_EQ(names(explore::expectedTabOrder(f)), "A D C B");
}

// What the keyboard check exists to catch, each on a small window made for it: Tab against reading
// order, a design's order not kept, and a window in front whose controls cannot get the keys; and
// what it must let pass.
struct WaysCase {
    const char* what;
    std::vector<const char*> tabOrder; // laid down with setTabOrder ({}: creation order)
    std::vector<const char*> design;   // laid down with setDesignTabOrder, after tabOrder
    bool builtAfterShow;               // the boxes come after the window's first focus
    const char* finding;               // nullptr: nothing to report
    friend void PrintTo(const WaysCase& c, std::ostream* os) { *os << c.what; }
};

class KeyboardCheck : public ::testing::TestWithParam<WaysCase> {};

TEST_P(KeyboardCheck, ReportsWhatItExistsFor)
{
    const WaysCase& k = GetParam();
    ui::Application app;
    app.registerForm("Janela", [](ui::Application& a) { return std::make_unique<LayoutForm>(a); });
    auto& f = static_cast<LayoutForm&>(app.load("Janela"));
    // Two boxes side by side over a third; a fourth disabled at the far right.
    const std::vector<Piece> pieces = {{"box", "A", "", 0, 0, 1000, 300},
                                       {"box", "B", "", 2000, 0, 1000, 300},
                                       {"box", "C", "", 0, 600, 1000, 300},
                                       {"box", "X", "", 4000, 0, 1000, 300}};
    auto windowsOrder = [&] {
        for (std::size_t i = 0; i < k.tabOrder.size(); ++i)
            named(f, k.tabOrder[i])->setTabIndex(static_cast<int>(i));
    };
    auto lay = [&] {
        f.build(pieces);
        named(f, "X")->setEnabled(false);
        if (!k.design.empty()) {
            std::vector<ui::Control*> d;
            for (const char* n : k.design)
                d.push_back(named(f, n));
            // (setDesignTabOrder takes a list written out: the cases have two or three.)
            if (d.size() == 2)
                f.setDesignTabOrder({d[0], d[1]});
            else
                f.setDesignTabOrder({d[0], d[1], d[2]});
        }
        windowsOrder(); // the window's own order, whatever its design says
    };
    if (!k.builtAfterShow)
        lay();
    app.show("Janela");
    if (k.builtAfterShow)
        lay();
    const auto got = explore::badKeyboardWays(app);
    if (k.finding)
        EXPECT_EQ(got.value_or("nothing"), k.finding) << k.what;
    else
        EXPECT_EQ(got, std::nullopt) << k.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyboardCheck,
    ::testing::Values(
        WaysCase{"Tab in reading order", {}, {}, false, nullptr},
        WaysCase{"Tab against reading order", {"B", "A", "C"}, {}, false,
                 "Tab goes through Janela as B A C, not in reading order A B C"},
        WaysCase{"a disabled box is no Tab stop: out of order, it is checked once enabled", {"X", "A", "B", "C"}, {},
                 false, nullptr},
        WaysCase{"a design's order kept", {"C", "B", "A"}, {"C", "B", "A"}, false, nullptr},
        WaysCase{"a design's order kept in reading order's places", {"A", "C", "B"}, {"C", "B"}, false, nullptr},
        WaysCase{"a design's order not kept", {"A", "B", "C"}, {"C", "B"}, false,
                 "Tab goes through Janela as A B C, not in reading order A C B"},
        WaysCase{"controls that came after the first focus, none holding the keys", {}, {}, true,
                 "no control of Janela holds the keys, though A could"}),
    [](const ::testing::TestParamInfo<WaysCase>& i) { return "case" + std::to_string(i.index); });

// The plane frame's column diagrams (Form33h) put, below the drawing, the storey button and the list
// of storeys right of it on show: Tab goes to the button, then the list. Only two Tab stops, so no key
// shows their order (Tab and Shift+Tab go round the same two): the order itself is checked.
TEST(KeyboardWays, PlaneFrameColumnDiagramsReadTheButtonBeforeTheStoreyList)
{
    program::testing::FreshProgram app;
    ui::Form& f = app.show("Form33h");
    for (const char* n : {"Command1", "List1"})
        named(f, n)->setVisible(true); // as the column diagrams show them
    EXPECT_EQ(names(explore::tabStopsInTabOrder(f)), "Command1 List1");
    EXPECT_EQ(names(explore::expectedTabOrder(f)), "Command1 List1");
    EXPECT_EQ(explore::badKeyboardWays(app), std::nullopt);
}

// The file dialogs take a keyboard user to every folder a mouse user reaches, and back to the working
// folder: the check passes the open dialog as it opens in a folder with folders inside, and finds a
// drive list none of whose drives leads back to the working folder.
TEST(KeyboardWays, FileDialogsTakeTheKeysToEveryFolderAndBack)
{
    namespace fs = std::filesystem;
    const fs::path work = fs::temp_directory_path() / ("zirta-folder-keys-" + std::to_string(::getpid()));
    fs::create_directories(work / "pasta" / "dentro");
    const fs::path before = fs::current_path();
    fs::current_path(work);
    {
        program::testing::FreshProgram app;
        ui::Form& f = app.show("FormAbrir");
        EXPECT_EQ(explore::badKeyboardWays(app), std::nullopt);
        auto* drives = dynamic_cast<ui::DriveListBox*>(named(f, "Drive1"));
        ASSERT_NE(drives, nullptr);
        drives->setDrives({(work / "pasta").string()});
        EXPECT_EQ(explore::badFolderKeys(*drives).value_or("nothing"),
                  "no drive of FormAbrir.Drive1 leads back to the working folder " + work.string());
    }
    fs::current_path(before);
    fs::remove_all(work);
}

// Every window of the program as it first opens, alone: Tab in reading order (or the order its
// design gives), no drawing among the Tab stops, and the first focus on a Tab stop.
TEST(KeyboardWays, EveryWindowAsItOpens)
{
    const auto opened = program::testing::everyWindowAsItOpens([](ui::Application& app, ui::Form& f) {
        EXPECT_EQ(explore::badKeyboardWays(app), std::nullopt);
        for (ui::Control* c : f.controls()) {
            if (c->kind() == "PictureBox") {
                EXPECT_FALSE(f.isTabStop(*c)) << c->path() << " only illustrates";
            }
        }
        if (f.firstTabStop()) {
            ASSERT_NE(f.activeControl(), nullptr);
            EXPECT_TRUE(f.isTabStop(*f.activeControl())) << f.activeControl()->path();
            // A grid that takes the first keys has its current cell where they go.
            if (const auto* g = dynamic_cast<const ui::Grid*>(f.activeControl()); g && g->takesTyping()) {
                EXPECT_GE(g->row(), g->fixedRows()) << g->path();
                EXPECT_GE(g->col(), g->fixedCols()) << g->path();
            }
        }
    });
    EXPECT_GT(opened.size(), 90u);
}

} // namespace
} // namespace zirta
