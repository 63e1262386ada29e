// Opening damaged flat-slab data files: each is refused with the dialog's message and leaves the
// window, the column grids and the calculated state as they were. The files are written byte by byte
// here (the program cannot write a damaged one) and opened by scenario steps, as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/Runner.h"

#include <unistd.h>

namespace zirta::slabs {
namespace {

namespace fs = std::filesystem;

class FlatSlabDamagedFiles : public ::testing::Test {
protected:
    FlatSlabDamagedFiles()
    {
        pasta_ = fs::temp_directory_path() / ("zirta-flat-slab-files-" + std::to_string(::getpid()));
        fs::remove_all(pasta_);
        fs::create_directories(pasta_);
    }
    ~FlatSlabDamagedFiles() override
    {
        std::error_code ec;
        fs::remove_all(pasta_, ec);
    }

    // Writes the bytes into a file of the test folder; returns its path as a scenario word.
    std::string arquivo(const std::string& nome, const std::string& bytes)
    {
        const fs::path p = pasta_ / nome;
        std::ofstream(p, std::ios::binary) << bytes;
        return "\"" + p.string() + "\"";
    }

    // Runs the scenario; "" when it passed, else what the runner reported.
    static std::string roda(const std::string& texto)
    {
        scenario::Runner runner;
        std::ostringstream out;
        return runner.runText(texto, "arquivos.scn", out) ? std::string() : out.str();
    }

    fs::path pasta_;
};

constexpr const char* kIncompleto =
    "O arquivo selecionado está incompleto ou danificado e não pôde ser lido. Escolha outro arquivo.";

TEST_F(FlatSlabDamagedFiles, RefusedWithTheMessageAndNothingChanged)
{
    // Text1..Text9, then the count, then one record per column: x, y, hx, hy.
    const std::string caixas = "\"20\",\"25757\",\"2.5\",\"12\",\"6\",\"7\",\"2\",\"9\",\"4\"\r\n";
    struct Caso {
        const char* nome;
        std::string bytes;
        const char* mensagem;
    };
    const std::vector<Caso> casos = {
        {"cut short in the boxes", "\"Form40\"\r\n\"20\",\"25757\",\"2.5\"\r\n", kIncompleto},
        {"cut short in a column row", "\"Form40\"\r\n" + caixas + "2\r\n\"2\",\"2\",\"20\",\"20\"\r\n\"4\",\"4\"\r\n",
         kIncompleto},
        {"count beyond the rows", "\"Form40\"\r\n" + caixas + "3\r\n\"2\",\"2\",\"20\",\"20\"\r\n\"4\",\"4\",\"20\",\"20\"\r\n",
         kIncompleto},
        {"count beyond 40", "\"Form40\"\r\n" + caixas + "41\r\n", kIncompleto},
        {"another module's file", "\"Form24f\"\r\n\"20\",\"25757\"\r\n4\r\n",
         "O arquivo selecionado não corresponde ao módulo atual. Escolha outro arquivo."},
        {"empty file", "", "O arquivo selecionado está vazio. Escolha outro arquivo."},
    };
    int k = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string caminho = arquivo("laje" + std::to_string(++k) + ".zrt", c.bytes);
        // A calculated slab with one column; the damaged file must leave all of it.
        EXPECT_EQ(roda(R"(start
menu "Lajes maciças" "Lajes lisas" "Com vigas de borda"
type Form40.Text7 "1"
type Form40.Text8 "5"
type Form40.Text9 "3"
click Form40.Command1
cell Form40b.Grade1 1 1
type Form40b.Grade1 "2.5"
cell Form40b.Grade1 1 2
type Form40b.Grade1 "2.5"
cell Form40b.Grade2 1 1
type Form40b.Grade2 "30"
cell Form40b.Grade2 1 2
type Form40b.Grade2 "30"
click Form40b.Command1
click Form40.Command3
toolbar Form40 "Abrir"
file open )" + caminho + R"(
expect-msg ")" + c.mensagem + R"("
expect-enabled Form40 yes
expect Form40.Text4 "16"
expect Form40.Text5 "5"
expect Form40.Text7 "1"
expect Form40.Text8 "5"
expect Form40.Text9 "3"
expect-cell Form40b.Grade1 1 1 "2.5"
expect-cell Form40b.Grade2 1 2 "30"
# Still calculated: the reactions open and the report prints the column.
click Form40.Command5
expect-visible Form40c yes
click Form40c.Command1
toolbar Form40 "Imprimir"
click FormImprimir.Command1
expect-print FormImprimir.Picture1 "Pilar=  1 \tX (m)= 2.5\tY (m)= 2.5"
expect-no-msg
)"),
                  "");
    }
}

} // namespace
} // namespace zirta::slabs
