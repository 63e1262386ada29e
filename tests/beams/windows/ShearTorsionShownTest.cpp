// The worked cases of the shear window and of the torsion windows, each result as the text the window
// shows (two decimals with ties to even, so a value that lands on a half hundredth must get there
// exactly), and each stop as its message with the result boxes left as they were.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "program/TestProgram.h"
#include "toolkit/Driver.h"
#include "toolkit/Toolkit.h"

namespace zirta::beams {
namespace {

// A fresh program for each case.
struct Program {
    // Must stay above d: members are built in order of declaration and destroyed in reverse, so
    // the driver is given a program that already exists and is gone before that program is
    // destroyed.
    program::testing::FreshProgram app;
    ui::Driver d{app};
    std::string shown(const std::string& target) const { return d.shown(target).value_or("<none>"); }
    // Returns void because the ASSERT macros leave the function they stand in. A failure here
    // therefore ends only this call: the test records it and goes on with the next box of the same
    // case.
    void retype(const std::string& target, const std::string& text)
    {
        ASSERT_TRUE(d.clear(target));
        // An empty text means the box is left cleared, with nothing typed into it.
        if (!text.empty()) {
            ASSERT_TRUE(d.type(target, text));
        }
    }
};

using Boxes = std::vector<std::pair<const char*, const char*>>;

// One row of the table. The rows are filled by position, so a field added or moved here shifts the
// meaning of all of them. The two nullable fields are independent: the bw 10 row has both an
// answer and a message, because the question it answers is itself the message box checked.
struct WorkedCase {
    const char* name;
    const char* window;  // "Form5" or "Form6"
    Boxes typed;         // boxes retyped, over the window's defaults
    Boxes chosen;        // list items clicked
    const char* answer;  // queued answer to a question, or nullptr
    const char* message; // the one message box shown, or nullptr
    // Only the boxes listed are compared, so an empty list checks none of them. The bw 10 row, for
    // one, lists Text6 and Text7 and leaves the other two open.
    Boxes shown;         // what the boxes show afterwards
};

// Form5 with its defaults written out (fck 20, fyk 600, bw 20, d 36).
Boxes shear(const char* fck, const char* fyk, const char* bw, const char* d, const char* vk)
{
    // All five boxes are retyped even where the value is the default, so a row's result doesn't
    // depend on what the window starts with.
    return {{"Form5.Text1", fck}, {"Form5.Text2", fyk}, {"Form5.Text3", bw}, {"Form5.Text4", d}, {"Form5.Text5", vk}};
}

// Form6 with every box written out: materials, coefficients, section and loads.
Boxes torsion(const char* fck, const char* es, const char* b, const char* h, const char* dPrime, const char* mk,
              const char* vk, const char* tk)
{
    // Text2 and Text4 to Text6 are the same in every torsion row; the arguments fill the others. A
    // case with another steel or other coefficients needs a new parameter here.
    return {{"Form6.Text1", fck},  {"Form6.Text2", "500"}, {"Form6.Text3", es},     {"Form6.Text4", "1.4"},
            {"Form6.Text5", "1.15"}, {"Form6.Text6", "1.4"}, {"Form6.Text7", b},     {"Form6.Text8", h},
            {"Form6.Text9", dPrime}, {"Form6.Text10", mk},   {"Form6.Text11", vk},   {"Form6.Text12", tk}};
}

// The eleven boxes of the torsion result window, Text1 to Text11.
Boxes torsionResults(std::vector<const char*> texts)
{
    // Texts are matched to boxes by position. A nullptr skips its box and a short list leaves the
    // last ones unchecked: {nullptr, "0", "1.02", nullptr, nullptr, "0.51"} checks Text2, Text3
    // and Text6 only.
    Boxes out;
    static const char* names[] = {"Form6b.Text1", "Form6b.Text2", "Form6b.Text3", "Form6b.Text4",
                                  "Form6b.Text5", "Form6b.Text6", "Form6b.Text7", "Form6b.Text8",
                                  "Form6b.Text9", "Form6b.Text10", "Form6b.Text11"};
    // The list may hold at most eleven texts; nothing here stops a longer one from reading past
    // the end of names.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i])
            out.emplace_back(names[i], texts[i]);
    return out;
}

// What the shear results show after a check that stops: a single space, which is not equal to an
// empty text.
const Boxes kShearBlank{{"Form5.Text6", " "}, {"Form5.Text7", " "}, {"Form5.Text8", " "}, {"Form5.Text9", " "}};
// Expected from both windows, in one shear row and one torsion row, so the two must word it
// identically.
const char* const kCrushing = "Esmagamento da biela de compressão. Aumente as dimensões da seção transversal.";

const std::vector<WorkedCase>& workedCases()
{
    // Built once, on the first call. The figures of a shear row can be checked by hand: in the
    // first, four 5 mm bars (0.785 cm2) every 12 cm make 6.54 cm2 per metre, and every 13 cm only
    // 6.04; in the second, 0.6 x 36 = 21.6 gives 21. For the rounding, 2.415 shows as 2.42 because
    // 242 is the even neighbour of 241.5.
    static const std::vector<WorkedCase> cases = {
        // Shear design.
        {"shear defaults, Vk 100, 5 mm", "Form5", shear("20", "600", "20", "36", "100"), {{"Form5.List1", "5.0"}},
         nullptr, nullptr,
         {{"Form5.Text6", "6.54"}, {"Form5.Text7", "5"}, {"Form5.Text8", "12"}, {"Form5.Text9", "4"}}},
        {"shear defaults, Vk 10: the minimum at 0.6 d", "Form5", shear("20", "600", "20", "36", "10"),
         {{"Form5.List1", "5.0"}}, nullptr, nullptr,
         {{"Form5.Text6", "1.77"}, {"Form5.Text7", "5"}, {"Form5.Text8", "21"}, {"Form5.Text9", "2"}}},
        {"shear fck 25, d 45, Vk 150, 6.3 mm", "Form5", shear("25", "500", "20", "45", "150"),
         {{"Form5.List1", "6.3"}}, nullptr, nullptr,
         {{"Form5.Text6", "7.98"}, {"Form5.Text7", "6.3"}, {"Form5.Text8", "7"}, {"Form5.Text9", "2"}}},
        {"shear fck 40, d 50, Vk 350: 0.3 d", "Form5", shear("40", "500", "20", "50", "350"),
         {{"Form5.List1", "6.3"}}, nullptr, nullptr,
         {{"Form5.Text6", "19.64"}, {"Form5.Text7", "6.3"}, {"Form5.Text8", "9"}, {"Form5.Text9", "6"}}},
        {"shear fck 60: logarithmic laws", "Form5", shear("60", "500", "20", "45", "300"), {{"Form5.List1", "8.0"}},
         nullptr, nullptr,
         {{"Form5.Text6", "17.24"}, {"Form5.Text7", "8"}, {"Form5.Text8", "11"}, {"Form5.Text9", "4"}}},
        {"shear defaults, Vk 300: the strut crushes", "Form5", shear("20", "600", "20", "36", "300"),
         {{"Form5.List1", "5.0"}}, nullptr, kCrushing, kShearBlank},
        // bw 10 with the stress of the first case (Vk 50): half its stirrups.
        {"shear bw 10 answered Cancel designs on", "Form5", shear("20", "600", "10", "36", "50"),
         {{"Form5.List1", "5.0"}}, "cancel",
         "Segundo a NBR-6118, a largura mínima das vigas é igual a 12cm. Clique em OK para corrigir a largura. "
         "Clique em CANCELAR para continuar.",
         {{"Form5.Text6", "3.27"}, {"Form5.Text7", "5"}}},
        {"shear fck 19", "Form5", shear("19", "600", "20", "36", "100"), {{"Form5.List1", "5.0"}}, nullptr,
         "A menor resistência admitida na NBR-6118 é igual a 20 MPa. Aumente o valor de fck.", kShearBlank},

        // Bending stage of the torsion window, seen in the result window.
        {"bending Mk 50: single", "Form6", torsion("20", "200", "25", "40", "4", "50", "80", "10"),
         {{"Form6.List1", "6.3"}}, nullptr, nullptr, torsionResults({"4.96", "0"})},
        {"bending Mk 120: double", "Form6", torsion("20", "200", "25", "40", "4", "120", "80", "10"),
         {{"Form6.List1", "6.3"}}, nullptr, nullptr, torsionResults({"12.78", "3.73"})},
        {"bending Mk 50, beta 0.75: single, no domain check", "Form6",
         torsion("20", "200", "25", "40", "4", "50", "80", "10"), {{"Form6.List1", "6.3"}, {"Form6.List3", "0.75"}},
         nullptr, nullptr, torsionResults({"4.96", "0"})},
        {"bending Mk 120, beta 0.75: domain 2", "Form6", torsion("20", "200", "25", "40", "4", "120", "80", "10"),
         {{"Form6.List1", "6.3"}, {"Form6.List3", "0.75"}}, nullptr,
         "Resultou armadura dupla no domínio 2. Aumente as dimensões da seção transversal", {}},
        {"bending Balanceada, beta 0.90", "Form6", torsion("20", "200", "25", "40", "4", "50", "80", "10"),
         {{"Form6.List1", "6.3"}, {"Form6.List2", "Balanceada"}, {"Form6.List3", "0.90"}}, nullptr,
         "Na condição Balanceada não há redistribuição de momentos. Neste caso, deve-se adotar Beta=1.", {}},
        {"bending fck 60, h 50, Mk 10: the logarithmic minimum", "Form6",
         torsion("60", "200", "25", "50", "4", "10", "80", "10"), {{"Form6.List1", "6.3"}}, nullptr, nullptr,
         torsionResults({"3.21", "0"})},
        {"bending Mk 0: the minimum only", "Form6", torsion("20", "200", "25", "40", "4", "0", "80", "10"),
         {{"Form6.List1", "6.3"}}, nullptr, nullptr, torsionResults({"1.5", "0"})},
        {"bending d' 20 is h/2", "Form6", torsion("20", "200", "25", "40", "20", "50", "80", "10"),
         {{"Form6.List1", "6.3"}}, nullptr, "A distância d' tem que ser menor que h/2.", {}},
        {"bending Tk 0", "Form6", torsion("20", "200", "25", "40", "4", "50", "80", "0"), {{"Form6.List1", "6.3"}},
         nullptr, "O momento torçor tem que ser diferente de zero.", {}},

        // Torsion, shear and arrangement.
        {"torsion defaults 50/80/10, 6.3 mm", "Form6", torsion("20", "200", "25", "40", "4", "50", "80", "10"),
         {{"Form6.List1", "6.3"}}, nullptr, nullptr,
         torsionResults({"4.96", "0", "2.9", "6.41", "1.45", "0", "3.71", "2.96", "6.3", "10", "4"})},
        {"torsion fck 30, 30 x 60, NBR-6118, 150/150/20, 8 mm", "Form6",
         torsion("30", "210", "30", "60", "4", "150", "150", "20"),
         {{"Form6.List1", "8.0"}, {"Form6.List2", "NBR-6118"}}, nullptr, nullptr,
         torsionResults({"9.23", "0", "4.51", "9.87", "0.64", "1.61", "2.92", "3.22", "8", "10", "2"})},
        // Asw,T = 2.415 exactly: Td must be 1.4 x 300 kNcm, not (1.4 x 3) x 100.
        {"torsion 20 x 30, d' 5, 0/20/3, 5 mm", "Form6", torsion("20", "200", "20", "30", "5", "0", "20", "3"),
         {{"Form6.List1", "5.0"}}, nullptr, nullptr,
         torsionResults({"0.9", "0", nullptr, nullptr, nullptr, "0", "0", "2.42", "5", "7", "2"})},
        {"torsion 12 x 100, 20/20/1: Asl raised and spread", "Form6",
         torsion("20", "200", "12", "100", "4", "20", "20", "1"), {{"Form6.List1", "5.0"}}, nullptr, nullptr,
         torsionResults({nullptr, "0", "1.02", nullptr, nullptr, "0.51"})},
        {"torsion Tk 1: Asl raised, Asw,T not", "Form6", torsion("20", "200", "25", "40", "4", "50", "80", "1"),
         {{"Form6.List1", "6.3"}}, nullptr, nullptr, torsionResults({"4.96", "0", "1.08", nullptr, nullptr, "0",
                                                                      "3.71", "0.3"})},
        {"torsion fck 25, 50/200/30: the struts crush", "Form6",
         torsion("25", "200", "25", "40", "4", "50", "200", "30"), {{"Form6.List1", "6.3"}}, nullptr, kCrushing, {}},
        {"torsion 250/50/5: above 4 %", "Form6", torsion("20", "200", "25", "40", "4", "250", "50", "5"),
         {{"Form6.List1", "6.3"}}, nullptr,
         "A taxa de armadura total é superior a 4%...Aumente as dimensões da seção transversal.", {}},
    };
    return cases;
}

// Drives every row through the same steps: fill, choose, queue the answer, calculate, check the
// message, check the boxes. An ASSERT in this body ends the whole test and the later rows don't
// run, whereas a failed EXPECT lets them go on.
TEST(ShearTorsionShown, WorkedCasesAsTheWindowsShowThem)
{
    for (const WorkedCase& c : workedCases()) {
        // Adds the row's name to each failure, since all rows share the same lines.
        SCOPED_TRACE(c.name);
        // Built inside the loop so that no row inherits anything from another. A Form6b loaded by
        // an earlier row would otherwise break the check below that a stopped calculation leaves
        // none.
        Program p;
        p.app.show(c.window);
        for (const auto& [box, text] : c.typed)
            p.retype(box, text);
        for (const auto& [list, item] : c.chosen)
            ASSERT_TRUE(p.d.select(list, item)) << list << " " << item;
        // Queued before the click, because the question comes up while the click is being handled.
        if (c.answer) {
            ASSERT_TRUE(p.d.answer(c.answer));
        }
        ASSERT_TRUE(p.d.click(std::string(c.window) + ".Command1"));
        if (c.message) {
            // The pointer is asserted before it is read: a calculation that should have stopped
            // but showed no message ends the test here instead of dereferencing null.
            const ui::MessageBoxRecord* box = p.d.nextUncheckedMessage();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text, c.message);
            EXPECT_EQ(box->title, "ZIRTA");
            // Marked only after its text and title are compared; left unmarked, it would be
            // counted just below.
            p.d.markMessageChecked();
        }
        // Holds for every row: it catches a second box after the expected one, and any box at all
        // where the row expects none.
        EXPECT_EQ(p.d.uncheckedMessages(), 0);
        // A stopped torsion calculation writes nothing: the result window is never loaded.
        if (c.message && std::string(c.window) == "Form6") {
            EXPECT_EQ(p.app.find("Form6b"), nullptr);
        }
        // Runs for stopped rows too: the stopped shear rows list their blank boxes, while the
        // stopped torsion rows list none, having no result window to read.
        for (const auto& [box, text] : c.shown)
            EXPECT_EQ(p.shown(box), text) << box;
    }
}

} // namespace
} // namespace zirta::beams
