#include "files/ModuleDataFile.h"

#include "files/SafeSave.h"

#include <exception>

namespace zirta::files {

void ModuleDataWriter::registro(const std::vector<ui::WriteItem>& campos)
{
    if (const ui::FileStatus s = arquivo_.write(campos); s != ui::FileStatus::Ok)
        throw ErroGravacao(std::string(ui::describe(s)));
}

std::string ModuleDataReader::texto()
{
    std::string campo;
    if (const ui::FileStatus s = arquivo_.input(campo); s != ui::FileStatus::Ok)
        throw ErroLeitura(std::string(ui::describe(s)));
    return campo;
}

double ModuleDataReader::numero()
{
    double valor = 0;
    if (const ui::FileStatus s = arquivo_.input(valor); s != ui::FileStatus::Ok)
        throw ErroLeitura(std::string(ui::describe(s)));
    return valor;
}

std::optional<std::string> gravaArquivoDados(const std::filesystem::path& caminho, const std::string& chave,
                                             const GravaRegistros& grava)
{
    return gravaSubstituindo(caminho, [&](const std::filesystem::path& temporario) {
        ui::SequentialWriter arquivo;
        if (const ui::FileStatus s = arquivo.open(temporario); s != ui::FileStatus::Ok)
            throw ErroGravacao(std::string(ui::describe(s)));
        ModuleDataWriter out(arquivo);
        out.registro({chave}); // the key line
        if (grava)
            grava(out);
        if (const ui::FileStatus s = arquivo.close(); s != ui::FileStatus::Ok)
            throw ErroGravacao(std::string(ui::describe(s)));
    });
}

LeituraArquivo leArquivoDados(const std::filesystem::path& caminho, const std::string& chave, const LeRegistros& le)
{
    LeituraArquivo r;
    ui::SequentialReader arquivo;
    if (const ui::FileStatus s = arquivo.open(caminho); s != ui::FileStatus::Ok) {
        r.situacao = LeituraArquivo::Situacao::NaoAbre;
        r.detalhe = std::string(ui::describe(s));
        return r;
    }
    std::string lida;
    if (arquivo.eof() || arquivo.input(lida) != ui::FileStatus::Ok) {
        r.situacao = LeituraArquivo::Situacao::Vazio;
        return r;
    }
    r.chaveLida = lida;
    if (lida != chave) {
        r.situacao = LeituraArquivo::Situacao::OutroModulo;
        return r;
    }
    r.situacao = LeituraArquivo::Situacao::Lido;
    if (le) {
        ModuleDataReader in(arquivo);
        try {
            le(in);
        } catch (const ErroLeitura& e) {
            r.situacao = LeituraArquivo::Situacao::Danificado;
            r.detalhe = e.what();
        }
    }
    arquivo.close();
    return r;
}

} // namespace zirta::files
