// The re-check of "Ver seção" through the windows: a design of Form7 / Form10, "Detalhamento", the
// bars chosen in Form8 / Form10b, "&CALCULAR", "Ver seção"; then the two faces typed as two layers
// at the corrected d and d' into the check window (Form9 / Form11) with the design's materials and
// coefficients. The re-check keeps silent only where that check carries Md = gamma_f Mk.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Form8TestSupport.h"
#include "toolkit/Toolkit.h"

namespace zirta::beams {
namespace {

using testing::ArrangementProgram;

constexpr const char* kRedesign =
    "É necessário refazer o dimensionamento com os valores corretos da altura útil (d) e da distância (d').";

// Boxes of the design and check windows, rectangle and T.
struct Names {
    const char* design;
    const char* calculate;
    const char* detail;
    const char* as;
    const char* asPrime;
    const char* arrangement;
    const char* result;
    const char* check;
    const char* checkCount;
    const char* checkLayers;
    const char* checkCalculate;
    const char* checkResult;
};
constexpr Names kRect{"Form7", "Command1", "Command3", "Text7", "Text8", "Form8", "Form8b",
                      "Form9", "Text6", "Command3", "Command4", "Text7"};
constexpr Names kTee{"Form10", "Command3", "Command4", "Text11", "Text12", "Form10b", "Form10c",
                     "Form11", "Text8", "Command4", "Command3", "Text9"};

// Boxes (or layers) and their texts.
using Boxes = std::vector<std::pair<const char*, const char*>>;

struct Row {
    const char* what;
    const Names* names;
    // The design window: its boxes (name, text), criterion and Beta.
    Boxes design;
    const char* criterio;
    const char* beta;
    const char* as;
    const char* asPrime;
    // The six lists of the arrangement window.
    std::vector<std::string> lists;
    // The result window: top bars and diameter, bottom bars and diameter, d, d'; its message.
    const char* top;
    const char* topDiameter;
    const char* bottom;
    const char* bottomDiameter;
    const char* d;
    const char* dPrime;
    const char* message;
    // The check window: its section and coefficient boxes, the two layers (area, depth) and the
    // moment it shows; gamma_f Mk.
    Boxes check;
    Boxes layers;
    const char* resisting;
    double md;
};

// The material and coefficient boxes of a design window (Es is Text9 in Form7, Text3 in Form10) ...
Boxes materials(const char* es, const char* fck, const char* fyk, const char* esText, const char* gc,
                const char* gs, const char* gf)
{
    return {{"Text1", fck}, {"Text2", fyk}, {es, esText}, {"Text13", gc}, {"Text14", gs}, {"Text15", gf}};
}
// ... and of a check window, which has no gamma_f.
Boxes checkMaterials(const char* fck, const char* fyk, const char* es, const char* gc, const char* gs)
{
    return {{"Text1", fck}, {"Text2", fyk}, {"Text3", es}, {"Text13", gc}, {"Text14", gs}};
}
Boxes join(Boxes a, const Boxes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Row>& rows()
{
    static const std::vector<Row> table = {
        // Up to C50 with the boxes' coefficients the answers are those of before: the worked
        // arrangement of the windows' tests stays silent.
        {"C30, 1.4 / 1.15 / 1.4", &kRect,
         join(materials("Text9", "30", "500", "200", "1.4", "1.15", "1.4"),
              {{"Text3", "20"}, {"Text4", "50"}, {"Text5", "45"}, {"Text10", "4"}, {"Text6", "160"}}),
         "Balanceada", "1.00", "14.08", "0", {"20", "8.0", "5.0", "2.5", "19", "4"}, "2", "8", "5", "20", "44.4", "3.4",
         "",
         join(checkMaterials("30", "500", "200", "1.4", "1.15"), {{"Text4", "20"}}),
         {{"15.71", "44.4"}, {"1.01", "3.4"}}, "245.69", 1.4 * 160},
        // C80 with the boxes' coefficients: the class's block and eps_cu, and the tension steel below
        // its yield strain at the corrected d, ask for more than 15 bars of 25 mm.
        {"C80, 1.4 / 1.15 / 1.4", &kRect,
         join(materials("Text9", "80", "600", "210", "1.4", "1.15", "1.4"),
              {{"Text3", "30.1"}, {"Text4", "70.3"}, {"Text5", "65.4"}, {"Text10", "5.8"}, {"Text6", "1207.38"}}),
         "Balanceada", "1.00", "71.26", "0", {"25", "8.0", "6.3", "3", "19", "4"}, "2", "8", "15", "25", "59.42",
         "4.03", kRedesign,
         join(checkMaterials("80", "600", "210", "1.4", "1.15"), {{"Text4", "30.1"}}),
         {{"73.63", "59.42"}, {"1.01", "4.03"}}, "1458.83", 1.4 * 1207.38},
        // C36 with 1.5 / 1.2 / 1.5: the design's coefficients ask for more than 12 bars of 25 mm.
        {"C36, 1.5 / 1.2 / 1.5", &kRect,
         join(materials("Text9", "36", "500", "210", "1.5", "1.2", "1.5"),
              {{"Text3", "28"}, {"Text4", "68.1"}, {"Text5", "63.9"}, {"Text10", "5.2"}, {"Text6", "746.75"}}),
         "Balanceada", "1.00", "54.26", "9.54", {"25", "10", "5.0", "2.5", "19", "4"}, "14", "10", "12", "25",
         "58.85", "5.64", kRedesign,
         join(checkMaterials("36", "500", "210", "1.5", "1.2"), {{"Text4", "28"}}),
         {{"58.9", "58.85"}, {"11", "5.64"}}, "1012.46", 1.5 * 746.75},
        // The same designed again with the corrected d and d'.
        {"C36, 1.5 / 1.2 / 1.5, designed again", &kRect,
         join(materials("Text9", "36", "500", "210", "1.5", "1.2", "1.5"),
              {{"Text3", "28"}, {"Text4", "68.1"}, {"Text5", "58.85"}, {"Text10", "5.64"}, {"Text6", "746.75"}}),
         "Balanceada", "1.00", "57.79", "16.6", {"25", "10", "5.0", "2.5", "19", "4"}, "22", "10", "12", "25",
         "58.85", "7.59", "",
         join(checkMaterials("36", "500", "210", "1.5", "1.2"), {{"Text4", "28"}}),
         {{"58.9", "58.85"}, {"17.28", "7.59"}}, "1122.29", 1.5 * 746.75},
        // T sections. A slab flange, 2 / 1.15 / 1.97.
        {"T C32, 2 / 1.15 / 1.97", &kTee,
         join(materials("Text3", "32", "600", "200", "2", "1.15", "1.97"),
              {{"Text4", "66"}, {"Text5", "8"}, {"Text6", "28"}, {"Text7", "51"}, {"Text8", "47.2"}, {"Text9", "5.1"},
               {"Text10", "286.82"}}),
         "Balanceada", "1.00", "27.66", "3.95", {"16", "16", "8.0", "5", "19", "3"}, "2", "16", "14", "16", "39.77",
         "6.6", kRedesign,
         join(checkMaterials("32", "600", "200", "2", "1.15"), {{"Text4", "66"}, {"Text5", "8"}, {"Text6", "28"}}),
         {{"28.15", "39.77"}, {"4.02", "6.6"}}, "433.83", 1.97 * 286.82},
        // C75 with the boxes' coefficients.
        {"T C75, 1.4 / 1.15 / 1.4", &kTee,
         join(materials("Text3", "75", "600", "200", "1.4", "1.15", "1.4"),
              {{"Text4", "73"}, {"Text5", "7"}, {"Text6", "33"}, {"Text7", "64"}, {"Text8", "57.5"}, {"Text9", "3.3"},
               {"Text10", "914.79"}}),
         "NBR-6118", "0.95", "46.1", "0", {"25", "6.3", "7.0", "4", "25", "4"}, "2", "6.3", "10", "25", "54.05",
         "5.02", kRedesign,
         join(checkMaterials("75", "600", "200", "1.4", "1.15"), {{"Text4", "73"}, {"Text5", "7"}, {"Text6", "33"}}),
         {{"49.09", "54.05"}, {"0.62", "5.02"}}, "1267.64", 1.4 * 914.79},
        // C20 with the boxes' coefficients, a flange so thick that the block at the limit stays in it.
        {"T C20, 1.4 / 1.15 / 1.4, thick flange", &kTee,
         join(materials("Text3", "20", "600", "210", "1.4", "1.15", "1.4"),
              {{"Text4", "57"}, {"Text5", "31"}, {"Text6", "38"}, {"Text7", "55"}, {"Text8", "49.5"}, {"Text9", "3.2"},
               {"Text10", "434.49"}}),
         "Balanceada", "1.00", "30.74", "0.02", {"16", "6.3", "9.5", "3", "25", "4"}, "2", "6.3", "17", "16", "47.29",
         "4.27", kRedesign,
         join(checkMaterials("20", "600", "210", "1.4", "1.15"), {{"Text4", "57"}, {"Text5", "31"}, {"Text6", "38"}}),
         {{"34.18", "47.29"}, {"0.62", "4.27"}}, "583.38", 1.4 * 434.49},
    };
    return table;
}

struct ArrangementRecheck : ArrangementProgram {
    void run(const Row& row)
    {
        SCOPED_TRACE(row.what);
        const Names& n = *row.names;
        const std::string design = n.design;
        app.show(design);
        for (const auto& [box, text] : row.design)
            retype(design + "." + box, text);
        ASSERT_TRUE(d.select(design + ".List2", row.criterio));
        ASSERT_TRUE(d.select(design + ".List3", row.beta));
        ASSERT_TRUE(d.select(design + ".List6", "1"));
        click(design + "." + n.calculate);
        ASSERT_EQ(nextMessage(), "");
        EXPECT_EQ(shown(design + "." + n.as), row.as);
        EXPECT_EQ(shown(design + "." + n.asPrime), row.asPrime);
        click(design + "." + n.detail);
        choose(n.arrangement, row.lists);
        click(std::string(n.arrangement) + ".Command2");
        ASSERT_EQ(nextMessage(), "");
        click(std::string(n.arrangement) + ".Command3");
        EXPECT_EQ(nextMessage(), row.message);
        const std::string result = n.result;
        EXPECT_EQ(shown(result + ".Text2"), row.top);
        EXPECT_EQ(shown(result + ".Text4"), row.topDiameter);
        EXPECT_EQ(shown(result + ".Text7"), row.bottom);
        EXPECT_EQ(shown(result + ".Text9"), row.bottomDiameter);
        EXPECT_EQ(shown(result + ".Text12"), row.d);
        EXPECT_EQ(shown(result + ".Text14"), row.dPrime);

        // The same bars in the check window.
        const std::string check = n.check;
        app.show(check);
        for (const auto& [box, text] : row.check)
            retype(check + "." + box, text);
        retype(check + "." + n.checkCount, std::to_string(row.layers.size()));
        click(check + "." + n.checkLayers);
        auto* grid = dynamic_cast<ui::Grid*>(d.control(check + "b.Grade1"));
        ASSERT_NE(grid, nullptr);
        int r = 1;
        for (const auto& [area, depth] : row.layers) {
            ASSERT_TRUE(grid->userClickCell(r++, 1));
            ASSERT_TRUE(d.type(check + "b.Grade1", area));
            ASSERT_TRUE(d.key(check + "b.Grade1", "Right"));
            ASSERT_TRUE(d.type(check + "b.Grade1", depth));
        }
        click(check + "b.Command2");
        click(check + "." + n.checkCalculate);
        ASSERT_EQ(nextMessage(), "");
        const std::string resisting = shown(check + "." + n.checkResult);
        EXPECT_EQ(resisting, row.resisting);
        // Silent only where the bars carry Md.
        EXPECT_EQ(std::strtod(resisting.c_str(), nullptr) >= row.md, std::string(row.message).empty())
            << resisting << " of " << row.md;
    }
};

TEST_F(ArrangementRecheck, SilentOnlyWhereTheCheckWindowCarriesMd)
{
    for (const Row& row : rows()) {
        run(row);
        if (HasFatalFailure())
            return;
        // Afresh for the next row.
        for (const char* w : {"Form11", "Form10", "Form9", "Form7"})
            app.unload(w);
    }
}

// The re-check reads the design window's boxes and lists as they stand when "Ver seção" runs, as its
// "&CALCULAR" reads them: a value changed after the design's calculation counts with its new text. A
// value the design window refuses itself passes no bars, and neither does a section it would refuse
// with the bars' d and d'; its questions refuse nothing. Every box emptied (it reads 0, as a text
// that is no number does), and values the design window refuses, after the design. The width of the
// beam or web is read by the arrangement window's "&CALCULAR" too, whose own check stops first.
TEST_F(ArrangementRecheck, ValuesAsTheDesignWindowsBoxesStand)
{
    constexpr const char* kAggregateBeam =
        "Limite o diâmetro do agregado em 25% da largura da viga. Escolha outro valor.";
    constexpr const char* kAggregateWeb =
        "Limite o diâmetro do agregado em 25% da largura da nervura. Escolha outro valor.";
    struct Case {
        const char* window;
        Boxes changes;  // boxes retyped, or list items chosen (List...), in order
        const char* message;  // of "Ver seção", or of "&CALCULAR" for the two above
    };
    // The design windows as they open, class 1. Form7 with Mk 50: 5.13 cm2, three bars of 16 mm in
    // one layer and two of 8 mm (d 36.2, d' 3.4), which carry 70 kNm with room. Form10 with Mk 54:
    // six bars of 12.5 mm in three layers (d 33.12, d' 3.25).
    const std::vector<Case> cases = {
        // Partial coefficients: taken as they stand, refused below 1.
        {"Form7", {{"Text15", "1.4"}}, ""},
        {"Form7", {{"Text15", "0.9"}}, kRedesign},
        {"Form7", {{"Text15", ""}}, kRedesign},
        {"Form7", {{"Text13", "0.99"}}, kRedesign},
        {"Form7", {{"Text13", ""}}, kRedesign},
        {"Form7", {{"Text14", "abc"}}, kRedesign},
        {"Form7", {{"Text14", ""}}, kRedesign},
        {"Form7", {{"Text15", "2"}}, kRedesign},  // taken: the bars fall short of 100 kNm
        {"Form10", {{"Text15", "1.4"}}, ""},
        {"Form10", {{"Text15", "0.5"}}, kRedesign},
        {"Form10", {{"Text15", ""}}, kRedesign},
        {"Form10", {{"Text14", ""}}, kRedesign},
        {"Form10", {{"Text13", "0.9"}}, kRedesign},
        {"Form10", {{"Text13", ""}}, kRedesign},
        // Mk: emptied, 0, or a sign or point alone; the rectangle's 49 and the T's 60 are taken.
        {"Form7", {{"Text6", ""}}, kRedesign},
        {"Form7", {{"Text6", "0"}}, kRedesign},
        {"Form7", {{"Text6", "-"}}, kRedesign},
        {"Form7", {{"Text6", "."}}, kRedesign},
        {"Form7", {{"Text6", "49"}}, ""},
        {"Form10", {{"Text10", ""}}, kRedesign},
        {"Form10", {{"Text10", "0"}}, kRedesign},
        {"Form10", {{"Text10", "60"}}, ""},
        // The materials (the fck box takes two figures); an Es of no standard is only asked about.
        {"Form7", {{"Text1", ""}}, kRedesign},
        {"Form7", {{"Text1", "19"}}, kRedesign},
        {"Form7", {{"Text1", "91"}}, kRedesign},
        {"Form7", {{"Text1", "90"}}, ""},
        {"Form7", {{"Text2", ""}}, kRedesign},
        {"Form7", {{"Text9", ""}}, kRedesign},
        {"Form7", {{"Text9", "205"}}, ""},
        {"Form10", {{"Text1", ""}}, kRedesign},
        {"Form10", {{"Text1", "25"}}, ""},
        {"Form10", {{"Text2", ""}}, kRedesign},
        {"Form10", {{"Text2", "0"}}, kRedesign},
        {"Form10", {{"Text3", ""}}, kRedesign},
        // The section of the rectangle. h emptied puts the bars' d at -3.8, h 3 at -0.8; h below the
        // typed d, d not below h, d' not below d are the design window's refusals too.
        {"Form7", {{"Text3", ""}}, kAggregateBeam},
        {"Form7", {{"Text3", "25"}}, ""},
        {"Form7", {{"Text4", ""}}, kRedesign},
        {"Form7", {{"Text4", "3"}}, kRedesign},
        {"Form7", {{"Text4", "30"}}, kRedesign},
        {"Form7", {{"Text5", ""}}, kRedesign},
        {"Form7", {{"Text5", "40"}}, kRedesign},
        {"Form7", {{"Text10", ""}}, kRedesign},
        {"Form7", {{"Text10", "36"}}, kRedesign},
        // The section of the T. hf as h, hf between the typed d and h, and between the bars' d (33.12)
        // and the typed d: no T the design window takes, and no rectangle bf wide checked instead. A
        // flange made thicker within d is the section as it stands.
        {"Form10", {{"Text4", ""}}, kRedesign},
        {"Form10", {{"Text4", "12"}}, kRedesign},
        {"Form10", {{"Text5", ""}}, kRedesign},
        {"Form10", {{"Text5", "40"}}, kRedesign},
        {"Form10", {{"Text5", "38"}}, kRedesign},
        {"Form10", {{"Text5", "34"}}, kRedesign},
        {"Form10", {{"Text5", "12"}}, ""},
        {"Form10", {{"Text6", ""}}, kAggregateWeb},
        {"Form10", {{"Text7", ""}}, kRedesign},
        {"Form10", {{"Text7", "30"}}, kRedesign},
        {"Form10", {{"Text8", ""}}, kRedesign},
        {"Form10", {{"Text8", "40"}}, kRedesign},
        {"Form10", {{"Text9", ""}}, kRedesign},
        {"Form10", {{"Text9", "36"}}, kRedesign},
        // The lists: a class whose least fck is above the box's, the balanced criterion with Beta
        // below 1.
        {"Form7", {{"List6", "4"}}, kRedesign},
        {"Form7", {{"List3", "0.90"}}, ""},
        {"Form7", {{"List3", "0.90"}, {"List2", "Balanceada"}}, kRedesign},
        {"Form10", {{"List6", "4"}}, kRedesign},
        {"Form10", {{"List3", "0.90"}, {"List2", "Balanceada"}}, kRedesign},
    };
    for (const Case& c : cases) {
        const std::string window = c.window;
        std::string what = window;
        for (const auto& [box, text] : c.changes)
            what += std::string(" ") + box + " \"" + text + "\"";
        SCOPED_TRACE(what);
        const bool rect = window == "Form7";
        const Names& n = rect ? kRect : kTee;
        app.show(window);
        ASSERT_TRUE(d.select(window + ".List6", "1"));
        retype(rect ? "Form7.Text6" : "Form10.Text10", rect ? "50" : "54");
        click(window + "." + n.calculate);
        ASSERT_EQ(nextMessage(), "");
        for (const auto& [box, text] : c.changes) {
            if (std::string(box).starts_with("List")) {
                ASSERT_TRUE(d.select(window + "." + box, text));
            } else {
                retype(window + "." + box, text);
            }
        }
        click(window + "." + n.detail);
        choose(n.arrangement, rect ? std::vector<std::string>{"16", "8.0", "5.0", "2.5", "19", "3"}
                                   : std::vector<std::string>{"12.5", "5.0", "5.0", "2.5", "19", "3"});
        click(std::string(n.arrangement) + ".Command2");
        if (c.message == kAggregateBeam || c.message == kAggregateWeb) {
            EXPECT_EQ(nextMessage(), c.message);
            EXPECT_FALSE(d.control(std::string(n.arrangement) + ".Command3")->enabled());
        } else {
            ASSERT_EQ(nextMessage(), "");
            click(std::string(n.arrangement) + ".Command3");
            EXPECT_EQ(nextMessage(), c.message);
            // The result window stays with its drawing and the message over it.
            EXPECT_NE(app.find(n.result), nullptr);
        }
        app.unload(window);
    }
}

} // namespace
} // namespace zirta::beams
