#include "files/SafeSave.h"

#include <exception>
#include <system_error>

namespace zirta::files {

std::filesystem::path arquivoTemporario(const std::filesystem::path& destino)
{
    const std::filesystem::path pasta = destino.parent_path();
    const std::string base = destino.filename().string() + ".tmp";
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
    std::filesystem::rename(temporario, destino, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporario, ignored);
        return ec.message();
    }
    return std::nullopt;
}

} // namespace zirta::files
