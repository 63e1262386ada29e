#pragma once
// Replacing a file only once its new contents are complete on disk.
//
// The new contents are written to a temporary file in the target's folder (same file system, so
// the final rename is atomic) and the temporary file is renamed over the target only when the
// writing succeeded. A failed save removes the temporary file and leaves the target as it was.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zirta::files {

// Writes `destino` through `escreve`, which gets the temporary path to write to and throws
// (any std::exception) when the writing fails. Returns nothing on success, or the reason of the
// failure (for the log of a message, not shown to the user as is).
std::optional<std::string> gravaSubstituindo(const std::filesystem::path& destino,
                                             const std::function<void(const std::filesystem::path&)>& escreve);

// The temporary file used for `destino`: a name beside it that does not exist yet.
std::filesystem::path arquivoTemporario(const std::filesystem::path& destino);

} // namespace zirta::files
