#include "files/ModuleDataFile.h"

#include "FilesTestSupport.h"
#include "app/FormParts.h"

#include <gtest/gtest.h>

#include <limits>

namespace zirta::files::testing {
namespace {

class ModuleDataFileTest : public ::testing::Test {
protected:
    fs::path file(const std::string& name) const { return folder.path() / name; }
    TempFolder folder;
};

TEST_F(ModuleDataFileTest, KeyLineIsTheQuotedKeyAndCrLf)
{
    ASSERT_FALSE(gravaArquivoDados(file("k.zrt"), "Form9", {}));
    EXPECT_EQ(readFile(file("k.zrt")), "\"Form9\"\r\n");
}

TEST_F(ModuleDataFileTest, RecordsFollowTheKeyLineAsWriteWritesThem)
{
    ASSERT_FALSE(gravaArquivoDados(file("r.zrt"), "Form9", [](ModuleDataWriter& out) {
        out.registro({"a,b", 1.5, "diga \"x\""});
        out.registro({-0.45, 3, ""});
    }));
    EXPECT_EQ(readFile(file("r.zrt")), "\"Form9\"\r\n\"a,b\",1.5,\"diga \"\"x\"\"\"\r\n-0.45,3,\"\"\r\n");
}

TEST_F(ModuleDataFileTest, TextsAndNumbersComeBackAsWritten)
{
    const std::vector<std::string> textos = {
        "",          "simples",        "a,b,c",          "\"entre aspas\"", "meio \" aspas", "  brancos nas pontas  ",
        "\t tab",    "Ação ênfase çã", "Fôrma µ ° ²",    "12,5",            ",",             "\"\"",
        "duas\r\nlinhas", "ponto; e vírgula",
    };
    const std::vector<double> numeros = {0, 1, -1, 12.5, -0.45, 0.001, 1e-7, 123456789.125, 25e6, 1e20, -3.14159265358979};
    ASSERT_FALSE(gravaArquivoDados(file("t.zrt"), "Form11", [&](ModuleDataWriter& out) {
        for (const std::string& t : textos)
            out.registro({t});
        out.registro(std::vector<ui::WriteItem>(numeros.begin(), numeros.end()));
        for (std::size_t i = 0; i < textos.size(); ++i)
            out.registro({textos[i], numeros[i % numeros.size()]});
    }));

    std::vector<std::string> lidos;
    std::vector<double> numerosLidos;
    std::vector<std::pair<std::string, double>> pares;
    bool terminou = false;
    const LeituraArquivo r = leArquivoDados(file("t.zrt"), "Form11", [&](ModuleDataReader& in) {
        for (std::size_t i = 0; i < textos.size(); ++i)
            lidos.push_back(in.texto());
        for (std::size_t i = 0; i < numeros.size(); ++i)
            numerosLidos.push_back(in.numero());
        for (std::size_t i = 0; i < textos.size(); ++i) {
            std::string t = in.texto();
            pares.emplace_back(t, in.numero());
        }
        terminou = in.fim();
        return MostraRegistros();
    });
    ASSERT_EQ(r.situacao, LeituraArquivo::Situacao::Lido) << r.detalhe;
    EXPECT_EQ(lidos, textos);
    EXPECT_EQ(numerosLidos, numeros);
    for (std::size_t i = 0; i < textos.size(); ++i) {
        EXPECT_EQ(pares[i].first, textos[i]);
        EXPECT_EQ(pares[i].second, numeros[i % numeros.size()]);
    }
    EXPECT_TRUE(terminou);
}

TEST_F(ModuleDataFileTest, KeyLineIsReadAsTheFirstField)
{
    struct Case {
        const char* conteudo;
        LeituraArquivo::Situacao situacao;
        const char* chaveLida;
    };
    using S = LeituraArquivo::Situacao;
    const Case cases[] = {
        {"\"Form9\"\r\n", S::Lido, "Form9"},
        {"\"Form9\"", S::Lido, "Form9"},               // no line end
        {"   \"Form9\"\r\n1,2\r\n", S::Lido, "Form9"}, // leading blanks skipped
        {"Form9\r\n", S::Lido, "Form9"},               // unquoted: up to the line end
        {"Form9,\"x\"\r\n", S::Lido, "Form9"},         // unquoted: up to the comma
        {"\"Form9\"\n", S::Lido, "Form9"},             // a bare line feed ends the line too
        {"\"form9\"\r\n", S::OutroModulo, "form9"},    // letter case counts
        {"\"Form9 \"\r\n", S::OutroModulo, "Form9 "},
        {"\"Form11\"\r\n\"Form9\"\r\n", S::OutroModulo, "Form11"},
        {"\r\n\"Form9\"\r\n", S::OutroModulo, ""},     // a blank first line is an empty key
        {"", S::Vazio, ""},
        {"   ", S::Vazio, ""},
        {"\x89PNG\r\n\x1a\n", S::OutroModulo, "\xe2\x80\xb0PNG"}, // not a data file: Windows-1252 read
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conteudo);
        const fs::path p = file("k" + std::to_string(++n) + ".zrt");
        writeFile(p, c.conteudo);
        bool leu = false;
        const LeituraArquivo r = leArquivoDados(p, "Form9", [&](ModuleDataReader& in) {
            leu = true;
            while (!in.fim())
                in.texto();
            return MostraRegistros();
        });
        EXPECT_EQ(r.situacao, c.situacao);
        EXPECT_EQ(r.chaveLida, c.chaveLida);
        EXPECT_EQ(leu, c.situacao == S::Lido); // the module reads only its own files
    }
}

TEST_F(ModuleDataFileTest, FilesThatCannotBeOpened)
{
    EXPECT_EQ(leArquivoDados(file("nao-existe.zrt"), "Form9", {}).situacao, LeituraArquivo::Situacao::NaoAbre);
    fs::create_directory(file("pasta.zrt"));
    EXPECT_EQ(leArquivoDados(file("pasta.zrt"), "Form9", {}).situacao, LeituraArquivo::Situacao::NaoAbre);
}

TEST_F(ModuleDataFileTest, ReadingPastTheEndIsReportedAsDamaged)
{
    writeFile(file("curto.zrt"), "\"Form9\"\r\n\"b\",20\r\n");
    std::string lido;
    const LeituraArquivo r = leArquivoDados(file("curto.zrt"), "Form9", [&](ModuleDataReader& in) {
        lido = in.texto();
        in.numero();
        in.numero(); // not there
        lido = "changed after the end";
        return MostraRegistros();
    });
    EXPECT_EQ(r.situacao, LeituraArquivo::Situacao::Danificado);
    EXPECT_FALSE(r.detalhe.empty());
    EXPECT_EQ(lido, "b");
}

TEST_F(ModuleDataFileTest, WriterThatFailsLeavesTheOldFile)
{
    writeFile(file("v.zrt"), "\"Form9\"\r\n\"velho\"\r\n");
    const auto erro = gravaArquivoDados(file("v.zrt"), "Form9", [](ModuleDataWriter& out) {
        out.registro({"novo"});
        throw ErroGravacao("stopped");
    });
    ASSERT_TRUE(erro);
    EXPECT_EQ(readFile(file("v.zrt")), "\"Form9\"\r\n\"velho\"\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST_F(ModuleDataFileTest, MissingFolderIsAFailureNotAThrow)
{
    EXPECT_TRUE(gravaArquivoDados(file("nada/v.zrt"), "Form9", {}));
}

// The boxes a module reads its files into, each with its own rules: a count box (digits only, two
// characters), a box of ten characters, one written in full (five characters typed, any written) and
// one without a limit.
class Caixas : public ui::Form {
public:
    explicit Caixas(ui::Application& a) : ui::Form(a)
    {
        app::caixaDeContagem(Contagem);
        Contagem.setMaxLength(2);
        Dez.setMaxLength(10);
        PorExtenso.setMaxLength(5);
        PorExtenso.setWrittenInFull(true);
    }
    ui::TextBox Contagem{*this, "Contagem"};
    ui::TextBox Dez{*this, "Dez"};
    ui::TextBox PorExtenso{*this, "PorExtenso"};
    ui::TextBox Livre{*this, "Livre"};
};

// A file edited by hand: the last field read with its quote never closed is a cut file; a number
// field's comma reads as the point typing puts for it; a text longer than its cell or box keeps is
// damage; a count box takes digits only. Quoted or not, a field is read the same.
TEST_F(ModuleDataFileTest, AFileEditedByHandIsReadAsTypedOrRefused)
{
    struct Caso {
        const char* registros; // after the key line
        std::size_t maximo;    // of the second field, read with numeroDigitado
        bool danificado;
        const char* segundo;   // the second field as read
    };
    const Caso casos[] = {
        {"\"1200\",\"300000\"\r\n", 0, false, "300000"},
        {"\"1200\",\"300", 0, true, ""},            // cut inside the last field
        {"\"1200\",\"", 0, true, ""},               // cut right after its opening quote
        {"\"1200\",\"300000\"", 0, false, "300000"}, // whole fields without the last line end
        {"\"1200\",300", 0, false, "300"},           // a number without quotes: no quote to close
        {"\"1200\",\"1,5\"\r\n", 0, false, "1.5"},
        {"\"1200\",\"1,5,3\"\r\n", 0, false, "1.5.3"},
        {"\"1200\",\"1234567890\"\r\n", 10, false, "1234567890"},
        {"\"1200\",\"12345678901\"\r\n", 10, true, ""},
        {"\"1200\",12345678901\r\n", 10, true, ""},
        {"\"1200\",\"1.00000000E+01\"\r\n", 10, true, ""},
        {"\"1200\",\"1.00000000E+01\"\r\n", 0, false, "1.00000000E+01"},
        {"\"1200\",\"çãõ\"\r\n", 3, false, "çãõ"}, // characters, not bytes
    };
    for (const Caso& c : casos) {
        writeFile(file("m.zrt"), std::string("\"Form9\"\r\n") + c.registros);
        std::string primeiro, segundo;
        const LeituraArquivo r = leArquivoDados(file("m.zrt"), "Form9", [&](ModuleDataReader& in) {
            primeiro = in.texto();
            segundo = in.numeroDigitado(c.maximo);
            return MostraRegistros();
        });
        EXPECT_EQ(r.situacao == LeituraArquivo::Situacao::Danificado, c.danificado) << c.registros;
        if (!c.danificado) {
            EXPECT_EQ(primeiro, "1200") << c.registros;
            EXPECT_EQ(segundo, c.segundo) << c.registros;
        }
    }
    // A box's text, read by the box's own rules.
    ui::Application app;
    app.registerForm<Caixas>("Caixas");
    Caixas& f = app.form<Caixas>();
    // Per box, the second fields (after "1200") it reads, with what it reads, and those it refuses.
    struct CasoCaixa {
        const ui::TextBox& caixa;
        std::vector<std::pair<std::string, std::string>> lidos;
        std::vector<std::string> recusados;
    };
    const CasoCaixa caixas[] = {
        // "3," fits the count box: typed, it gives "3"; read as a decimal, "3.": neither is the file's.
        {f.Contagem,
         {{"\"15\"", "15"}, {"15", "15"}, {"\"\"", ""}},
         {"\"3,\"", "\"-3\"", "-3", "\"3.\"", "\" 3\"", "\"1,5\"", "\"1E+1\"", "\"123\""}},
        {f.Dez,
         {{"\"1,5\"", "1.5"}, {"\"-1,5\"", "-1.5"}, {"\"1234567890\"", "1234567890"}, {"1234567890", "1234567890"}},
         {"\"12345678901\"", "12345678901", "\"1,234567890\""}},
        {f.PorExtenso, {{"\"25757.8768656972\"", "25757.8768656972"}, {"25757.8768656972", "25757.8768656972"}}, {}},
        {f.Livre, {{"\"1.00000000E+01\"", "1.00000000E+01"}, {"\"çãõ,5\"", "çãõ.5"}}, {}},
    };
    const auto le = [&](const ui::TextBox& caixa, const std::string& campo, std::string& lido) {
        writeFile(file("c.zrt"), "\"Form9\"\r\n\"1200\"," + campo + "\r\n");
        return leArquivoDados(file("c.zrt"), "Form9", [&](ModuleDataReader& in) {
                   in.texto();
                   lido = in.caixa(caixa);
                   return MostraRegistros();
               })
            .situacao;
    };
    for (const CasoCaixa& c : caixas) {
        for (const auto& [campo, esperado] : c.lidos) {
            std::string lido;
            EXPECT_EQ(le(c.caixa, campo, lido), LeituraArquivo::Situacao::Lido) << c.caixa.name() << " " << campo;
            EXPECT_EQ(lido, esperado) << c.caixa.name() << " " << campo;
        }
        for (const std::string& campo : c.recusados) {
            std::string lido;
            EXPECT_EQ(le(c.caixa, campo, lido), LeituraArquivo::Situacao::Danificado) << c.caixa.name() << " " << campo;
        }
    }
    // A count written as a number, read with numero(), after a cut quote.
    writeFile(file("n.zrt"), "\"Form9\"\r\n\"12");
    EXPECT_EQ(leArquivoDados(file("n.zrt"), "Form9",
                             [](ModuleDataReader& in) {
                                 in.numero();
                                 return MostraRegistros();
                             })
                  .situacao,
              LeituraArquivo::Situacao::Danificado);
}

// A choice read as its window wrote it: a list's index, whole, from -1 (none chosen) to its last item;
// a list's item by its own text, exactly; a pair of options as 1 or 0; a group of three as 1 to 3.
// A number is read by its whole text (a sign and digits), not by its leading number. Anything else no
// window wrote: damage, and nothing shown. Quoted or not, a number reads the same.
class Lista : public ui::Form {
public:
    explicit Lista(ui::Application& a) : ui::Form(a)
    {
        for (const char* item : {"1,5 a 3,5", "3,5 a 7,0", "A"})
            List1.addItem(item);
    }
    ui::ListBox List1{*this, "List1"};
};

TEST_F(ModuleDataFileTest, AChoiceIsOneItsWindowWrites)
{
    ui::Application app;
    app.registerForm<Lista>("Lista");
    const ui::ListBox& lista = app.form<Lista>().List1;
    enum Passo { Indice, Item, Par, Grupo };
    struct Caso {
        Passo passo;
        const char* campo; // after the key line
        bool danificado;
        int lido;          // the index, the option (1 or 0) or the option's number
    };
    const Caso casos[] = {
        {Indice, "-1", false, -1},          // none chosen, as a list stands before the user picks one
        {Indice, "0", false, 0},
        {Indice, "2", false, 2},
        {Indice, "\"2\"", false, 2},
        {Indice, "3", true, 0},             // past the last item
        {Indice, "-2", true, 0},
        {Indice, "1.5", true, 0},           // not whole
        {Indice, "1E+308", true, 0},
        // Read by its whole text: none of these is a number a window writes, and each one's leading
        // number (0, 0, 0, 1, 2, 1) is an item the file does not name.
        {Indice, "", true, 0},
        {Indice, "x", true, 0},
        {Indice, "\"sim\"", true, 0},
        {Indice, "1x", true, 0},
        {Indice, "2.0", true, 0},
        {Indice, "+1", true, 0},
        {Indice, "\" 1\"", true, 0},
        {Indice, "99999999999999999999", true, 0},
        {Item, "\"3,5 a 7,0\"", false, 1},
        {Item, "\"A\"", false, 2},
        {Item, "\"a\"", true, 0},         // another letter case
        {Item, "\"3,5 a 7\"", true, 0},   // no item
        {Item, "\"\"", false, -1},        // the text of a list with no item chosen
        {Item, "\"3,5\"", true, 0},
        {Item, "1", true, 0},             // an index where the item's text was written
        {Item, "\"1x\"", true, 0},
        {Par, "1", false, 1},
        {Par, "0", false, 0},
        {Par, "2", true, 0},                // any other value: no window writes it
        {Par, "-1", true, 0},
        {Par, "0.5", true, 0},
        {Par, "", true, 0},
        {Par, "x", true, 0},
        {Par, "\"sim\"", true, 0},
        {Par, "1x", true, 0},
        {Par, "\"1\"", false, 1},
        {Grupo, "1", false, 1},
        {Grupo, "3", false, 3},
        {Grupo, "0", true, 0},
        {Grupo, "4", true, 0},
        {Grupo, "2.5", true, 0},
        {Grupo, "", true, 0},
        {Grupo, "Outra", true, 0},
        {Grupo, "\"sim\"", true, 0},
        {Grupo, "2x", true, 0},
    };
    for (const Caso& c : casos) {
        writeFile(file("e.zrt"), std::string("\"Form9\"\r\n") + c.campo + "\r\n");
        int lido = 0;
        bool mostrado = false;
        const LeituraArquivo r = leArquivoDados(file("e.zrt"), "Form9", [&](ModuleDataReader& in) {
            switch (c.passo) {
            case Indice: lido = in.indiceDaLista(lista); break;
            case Item: lido = in.itemDaLista(lista); break;
            case Par: lido = in.opcao() ? 1 : 0; break;
            case Grupo: lido = in.opcaoDoGrupo(3); break;
            }
            return [&] { mostrado = true; };
        });
        EXPECT_EQ(r.situacao == LeituraArquivo::Situacao::Danificado, c.danificado) << c.campo;
        EXPECT_EQ(mostrado, !c.danificado) << c.campo;
        if (!c.danificado) {
            EXPECT_EQ(lido, c.lido) << c.campo;
        }
    }
}

// The records a module reads are all the file holds: a field left after the last one is a file the
// module cannot have written, read one field off from where the extra field begins (a count written
// without quotes and edited as "2,0" is two fields). Blanks and line ends after the last field are none.
// The reading framework requires the end itself: the module's reader here never asks for it, and
// what it returns shows the records only once the file has ended.
TEST_F(ModuleDataFileTest, AFieldLeftAfterTheModulesLastFieldIsDamage)
{
    struct Caso {
        const char* registros; // after the key line; the module reads a text, a count, then that many texts
        bool danificado;
    };
    const Caso casos[] = {
        {"\"fck\"\r\n2\r\n\"a\",\"b\"\r\n", false},
        {"\"fck\"\r\n2\r\n\"a\",\"b\"", false},              // no last line end
        {"\"fck\"\r\n2\r\n\"a\",\"b\"\r\n\r\n  \r\n", false}, // blank lines an editor left
        {"\"fck\"\r\n2,0\r\n\"a\",\"b\"\r\n", true},        // "2,0": 2, then "0" as the first text
        {"\"fck\"\r\n2\r\n\"a\",\"b\",\"c\"\r\n", true},
        {"\"fck\"\r\n2\r\n\"a\",\"b\"\r\n\"a\",\"b\"\r\n", true}, // a record repeated
        {"\"fck\"\r\n2\r\n\"a\",\"b\"\r\n0\r\n", true},
    };
    for (const Caso& c : casos) {
        writeFile(file("f.zrt"), std::string("\"Form9\"\r\n") + c.registros);
        bool mudou = false;
        const LeituraArquivo r = leArquivoDados(file("f.zrt"), "Form9", [&](ModuleDataReader& in) {
            in.texto();
            const int n = static_cast<int>(in.numero());
            for (int k = 0; k < n; ++k)
                in.texto();
            return [&] { mudou = true; };
        });
        EXPECT_EQ(r.situacao == LeituraArquivo::Situacao::Danificado, c.danificado) << c.registros;
        EXPECT_EQ(mudou, !c.danificado) << c.registros;
    }
}

// A grid's records: its row count, a whole number by its whole text and within the rows its window
// lays out, then row by row one cell per column, each no longer than its column keeps. The grid here
// lays out 1 to 3 data rows of two columns, the first keeping 3 characters, the second any length.
TEST_F(ModuleDataFileTest, AGridIsItsRowCountThenItsCellsEachNoLongerThanItsColumnKeeps)
{
    struct Caso {
        const char* registros; // after the key line
        LinhasContadas contadas;
        bool danificado;
        LinhasDeGrade linhas;  // as read
    };
    using enum LinhasContadas;
    const Caso casos[] = {
        {"2\r\n\"1,5\",\"x\"\r\n\"abc\",\"123456789\"\r\n", Dados, false, {{"1.5", "x"}, {"abc", "123456789"}}},
        {"1\r\n\"\",\"\"\r\n", Dados, false, {{"", ""}}},
        {"3\r\n\"a\",\"b\"\r\n\"c\",\"d\"\r\n", ComTitulo, false, {{"a", "b"}, {"c", "d"}}},
        {"0\r\n", Dados, true, {}},                  // fewer rows than the window lays out
        {"4\r\n\"a\",\"b\"\r\n\"c\",\"d\"\r\n\"e\",\"f\"\r\n\"g\",\"h\"\r\n", Dados, true, {}}, // more, each written
        {"1.5\r\n\"a\",\"b\"\r\n", Dados, true, {}}, // not whole
        {"1E+308\r\n", Dados, true, {}},
        // A count read by its whole text: empty, a word or digits with letters after them is none a
        // window wrote (by its leading number, 0, 0, 0 and 2).
        {"\r\n", Dados, true, {}},
        {"x\r\n", Dados, true, {}},
        {"\"sim\"\r\n", Dados, true, {}},
        {"2x\r\n\"1,5\",\"x\"\r\n\"abc\",\"123456789\"\r\n", Dados, true, {}},
        {"3x\r\n\"a\",\"b\"\r\n\"c\",\"d\"\r\n", ComTitulo, true, {}},
        {"\"2\"\r\n\"a\",\"b\"\r\n\"c\",\"d\"\r\n", Dados, false, {{"a", "b"}, {"c", "d"}}}, // quoted or not
        {"1\r\n\"a\",\"b\"\r\n", ComTitulo, true, {}},  // the heading row alone: no data row
        {"1\r\n\"abcd\",\"b\"\r\n", Dados, true, {}}, // longer than the first column keeps
    };
    for (const Caso& c : casos) {
        writeFile(file("g.zrt"), std::string("\"Form9\"\r\n") + c.registros);
        LinhasDeGrade lidas;
        const LeituraArquivo r = leArquivoDados(file("g.zrt"), "Form9", [&](ModuleDataReader& in) {
            lidas = in.grade(1, 3, {3, 0}, c.contadas);
            return MostraRegistros();
        });
        EXPECT_EQ(r.situacao == LeituraArquivo::Situacao::Danificado, c.danificado) << c.registros;
        if (!c.danificado) {
            EXPECT_EQ(lidas, c.linhas) << c.registros;
        }
    }
}

} // namespace
} // namespace zirta::files::testing
