#include "beams/windows/Form8.h"

#include <gtest/gtest.h>

#include <string>

#include "Form8TestSupport.h"
#include "beams/windows/Form7.h"
#include "beams/windows/Form8b.h"

namespace zirta::beams {
namespace {

using testing::ArrangementProgram;

// The design window as it opens (b 20, h 40, fck 20), class 1, Mk 50, handed over to Form8 with
// a preliminary solution of 7 bars of 10 mm and 2 of 5 mm.
struct Form8Window : ArrangementProgram {
    Form8Window()
    {
        app.show("Form7");
        EXPECT_TRUE(d.select("Form7.List6", "1"));
        EXPECT_TRUE(d.type("Form7.Text6", "50"));
        EXPECT_TRUE(d.click("Form7.Command1"));
        EXPECT_TRUE(d.click("Form7.Command3"));
    }
    void calculate()
    {
        choose("Form8", {"10", "5.0", "5.0", "2.5", "19", "3"});
        click("Form8.Command2");
        ASSERT_EQ(nextMessage(), "");
    }
};

// Every message of the arrangement: title "ZIRTA", exclamation icon, OK button.
TEST_F(Form8Window, MessagesAreExclamationsTitledZirta)
{
    click("Form8.Command2");
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].title, "ZIRTA");
    EXPECT_EQ(d.messages()[0].style, ui::mb::Exclamation);
}

// Closing the arrangement window (as the design window's "Novo" or the exit do) takes the result
// window with it, and the result window's closing does not load the arrangement window again.
TEST_F(Form8Window, ClosingTakesTheResultWindowAlong)
{
    calculate();
    click("Form8.Command3");
    ASSERT_NE(app.find("Form8b"), nullptr);
    EXPECT_TRUE(app.unload("Form8"));
    EXPECT_EQ(app.find("Form8"), nullptr);
    EXPECT_EQ(app.find("Form8b"), nullptr);
    ASSERT_NE(app.find("Form7"), nullptr);
    EXPECT_TRUE(app.find("Form7")->visible());
}

// Closing the design module by code (as the exit window does) closes the arrangement windows first.
TEST_F(Form8Window, ClosingTheDesignWindowClosesTheArrangement)
{
    calculate();
    click("Form8.Command3");
    EXPECT_TRUE(app.unload("Form7"));
    EXPECT_EQ(app.find("Form8b"), nullptr);
    EXPECT_EQ(app.find("Form8"), nullptr);
    EXPECT_EQ(app.find("Form7"), nullptr);
}

// "Detalhamento" loads the arrangement afresh: no list chosen, empty rows, "Ver seção" disabled.
TEST_F(Form8Window, LoadedAfreshEachTime)
{
    calculate();
    click("Form8.Command1");
    ASSERT_EQ(app.find("Form8"), nullptr);
    click("Form7.Command3");
    auto& w = app.form<Form8>();
    for (const ui::ListBox* list : {&w.List1, &w.List2, &w.List3, &w.List4, &w.List5, &w.List6})
        EXPECT_EQ(list->listIndex(), -1);
    EXPECT_EQ(w.Text3.text(), "");
    EXPECT_FALSE(w.Command3.enabled());
    EXPECT_EQ(w.Text1.text(), "5.13");
}

// A section so shallow that the compression bars lie deeper than the balanced neutral axis can
// reach (d' 4 of d 6, above 0.617): compression steel would carry nothing, so the re-check
// fails instead of dividing by a zero or negative steel stress, and the result stays on show.
TEST_F(Form8Window, RecheckFailsWhenCompressionSteelCannotWork)
{
    auto& design = app.form<Form7>();
    design.Text4.setText("9.5");
    design.Text6.setText("5");
    auto& w = app.form<Form8>();
    w.Text1.setText("2");
    w.Text2.setText("1");
    choose("Form8", {"10", "20", "5.0", "2.5", "19", "3"});
    click("Form8.Command2");
    ASSERT_EQ(nextMessage(), "");
    EXPECT_EQ(shown("Form8.Text3"), "3");
    EXPECT_EQ(shown("Form8.Text6"), "2");
    click("Form8.Command3");
    EXPECT_EQ(nextMessage(),
              "É necessário refazer o dimensionamento com os valores corretos da altura útil (d) e da distância (d').");
    EXPECT_EQ(shown("Form8b.Text12"), "6");
    EXPECT_EQ(shown("Form8b.Text14"), "4");
    EXPECT_FALSE(w.enabled());
}

// Counts typed over the preliminary solution are rounded to the nearest integer; a face left with
// fewer than two bars cannot be arranged and the arrangement is abandoned.
TEST_F(Form8Window, EditedCountsOfTheRows)
{
    calculate();
    auto& w = app.form<Form8>();
    w.Text3.setText("8.4");
    click("Form8.Command3");
    EXPECT_EQ(nextMessage(), "");
    EXPECT_EQ(shown("Form8b.Text7"), "8");
    click("Form8b.Command1");

    w.Text3.setText("1");
    click("Form8.Command3");
    EXPECT_EQ(nextMessage(), "Não é possível colocar 2 barras por camada na face inferior. Revise o seu projeto.");
    EXPECT_EQ(app.find("Form8b"), nullptr);
    EXPECT_TRUE(w.enabled());
}

// The top face: with the cover, stirrups and vibrator changed after "&CALCULAR", a single bar would
// stand beside the vibrator, so no layer with the gap can hold a pair of bars; the arrangement
// stops with the vibrator's message instead of dividing by a layer of no bars.
TEST_F(Form8Window, ChangedListsLeaveNoPairBesideTheVibratorAtTheTop)
{
    auto& w = app.form<Form8>();
    w.Text1.setText("1.2");
    w.Text2.setText("0");
    calculate();
    EXPECT_EQ(shown("Form8.Text3"), "2");
    choose("Form8", {"10", "8.0", "9.5", "5", "19", "8"});
    click("Form8.Command3");
    EXPECT_EQ(nextMessage(), "Não é possível introduzir o vibrador. Revise o seu projeto.");
    EXPECT_EQ(app.find("Form8b"), nullptr);
    EXPECT_TRUE(w.enabled());
    EXPECT_EQ(shown("Form8.Text6"), "2");
}

// Ten bottom layers are accepted, eleven abandon ("Ver seção" reads the counts of the rows).
TEST_F(Form8Window, TenLayersAtMost)
{
    calculate();
    auto& w = app.form<Form8>();
    // b_int 14, a_h 2.28: 4 bars in the first layer, 4 beside the vibrator in each further one.
    w.Text3.setText("40");
    click("Form8.Command3");
    EXPECT_EQ(nextMessage(), "A distância do centróide da armadura tracionada até a primeira camada é superior a 0,1h. "
                             "Segundo a NBR-6118, deve-se considerar a disposição correta das barras. Use o módulo "
                             "VERIFICAÇÃO ou revise o seu projeto.");
    EXPECT_EQ(shown("Form8b.Text7"), "40");
    click("Form8b.Command1");
    w.Text3.setText("41");
    click("Form8.Command3");
    EXPECT_EQ(nextMessage(), "Resultou mais de 10 camadas na face inferior. Revise o seu projeto.");
    EXPECT_EQ(app.find("Form8b"), nullptr);
}

} // namespace
} // namespace zirta::beams
