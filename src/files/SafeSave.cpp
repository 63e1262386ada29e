#include "files/SafeSave.h"

#include <exception>
#include <system_error>

namespace zirta::files {

namespace {
// The longest file name (bytes) the usual file systems take.
constexpr std::size_t kMaiorNome = 255;
// Room for ".tmp" and a counter after the target's name.
constexpr std::size_t kSufixo = 12;
} // namespace

std::filesystem::path arquivoTemporario(const std::filesystem::path& destino)
{
    const std::filesystem::path pasta = destino.parent_path();
    std::string base = destino.filename().string();
    if (base.size() + kSufixo > kMaiorNome)
        base = "zrt"; // a name near the limit leaves no room: a short name beside it
    base += ".tmp";
    std::error_code ec;
    for (int n = 0;; ++n) {
        std::filesystem::path candidato = pasta / (n == 0 ? base : base + std::to_string(n));
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidato, ec)))
            return candidato;
    }
}

std::optional<std::string> gravaSubstituindo(const std::filesystem::path& destino,
                                             const std::function<void(const std::filesystem::path&)>& escreve)
{
    const std::filesystem::path temporario = arquivoTemporario(destino);
    std::error_code ec;
    try {
        escreve(temporario);
    } catch (const std::exception& e) {
        std::filesystem::remove(temporario, ec);
        return std::string(e.what());
    } catch (...) {
        std::filesystem::remove(temporario, ec);
        return std::string("escrita interrompida");
    }
    // A file replaced keeps its permissions: a private file stays private.
    const std::filesystem::file_status antigo = std::filesystem::status(destino, ec);
    if (!ec && std::filesystem::is_regular_file(antigo))
        std::filesystem::permissions(temporario, antigo.permissions(), ec);
    std::filesystem::rename(temporario, destino, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporario, ignored);
        return ec.message();
    }
    return std::nullopt;
}

} // namespace zirta::files
