#include "slabs/windows/Form40.h"
#include "slabs/windows/Form40b.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "program/Program.h"
#include "shared/ProgramState.h"
#include "toolkit/Driver.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs {
namespace {

struct FlatSlabProgram : ::testing::Test {
    ui::Application app;
    ui::Driver d{app};

    FlatSlabProgram()
    {
        shared::programState().reset();
        program::registerProgram(app);
        app.show("Form40");
    }
    ~FlatSlabProgram() override { shared::programState().reset(); }

    // Two columns typed into the column window: centres in m, sides in cm.
    void duasColunas(const std::vector<std::array<const char*, 4>>& linhas)
    {
        ASSERT_TRUE(d.type("Form40.Text7", std::to_string(linhas.size())));
        ASSERT_TRUE(d.click("Form40.Command1"));
        auto& b = app.form<Form40b>();
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            b.Grade1.setTextMatrix(r, 1, linhas[i][0]);
            b.Grade1.setTextMatrix(r, 2, linhas[i][1]);
            b.Grade2.setTextMatrix(r, 1, linhas[i][2]);
            b.Grade2.setTextMatrix(r, 2, linhas[i][3]);
        }
    }
};

// The refusals of positions and sections carry the title "VE VIRUZU" and keep the window open.
TEST_F(FlatSlabProgram, ColumnRefusalsCarryTheirTitle)
{
    struct Caso {
        std::vector<std::array<const char*, 4>> linhas;
        const char* texto;
    } casos[] = {
        {{{"2", "2", "20", "20"}, {"2.009", "2.009", "20", "20"}},
         "Há um ou mais pilares na mesma posição. Revise as coordenadas dos pilares."},
        {{{"2", "2", "20", "20"}, {"2.01", "2", "20", "20"}},
         "Há pilares com seções sobrepostas. Revise as coordenadas e as dimensões dos pilares."},
        {{{"2", "2", "20", "20"}, {"3", "3", "0", "20"}},
         "Há um ou mais pilares com dimensão nula. Revise as dimensões dos pilares."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        ASSERT_TRUE(d.clear("Form40.Text7"));
        duasColunas(c.linhas);
        const std::size_t antes = d.messages().size();
        ASSERT_TRUE(d.click("Form40b.Command1"));
        ASSERT_EQ(d.messages().size(), antes + 1);
        EXPECT_EQ(d.messages().back().text, c.texto);
        EXPECT_EQ(d.messages().back().title, "VE VIRUZU");
        EXPECT_TRUE(app.form<Form40b>().visible());
        ASSERT_TRUE(d.click("Form40b.Command3"));
    }
}

// A 20 x 17 column: the 19 cm question, then the 360 cm2 question; Cancel to both lets it run.
TEST_F(FlatSlabProgram, SmallSectionAskedTwiceThenCalculated)
{
    for (const char* t : {"Form40.Text8", "Form40.Text9"})
        ASSERT_TRUE(d.type(t, "4"));
    duasColunas({{"2.5", "2.5", "20", "17"}});
    d.answer("cancel");
    d.answer("cancel");
    ASSERT_TRUE(d.click("Form40b.Command1"));
    EXPECT_FALSE(app.form<Form40b>().visible());
    d.answer("cancel");
    d.answer("cancel");
    ASSERT_TRUE(d.click("Form40.Command3"));
    EXPECT_EQ(app.form<Form40>().LajeCalculada, 1);
    const auto& r = app.form<Form40>().Resultado;
    ASSERT_EQ(r.reacoes.size(), 1u);
    EXPECT_NEAR(r.reacoes[0] + r.r1 + r.r2 + r.r3 + r.r4, 8.0 * 25, 1e-9);
}

} // namespace
} // namespace zirta::slabs
