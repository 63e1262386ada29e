#pragma once
// Pictures the program draws itself: the toolbar icons, the program's icon, and pictures of
// buttons and images named by a file of the data directory.

#include <QIcon>
#include <QPixmap>

#include <filesystem>
#include <string_view>

namespace zirta::qt {

// The icon of a toolbar button or picture button by its image name or key ("novo", "Início",
// "imprimir", "voltar" ...): data/icons/<name>.png when the data directory has one, else a drawing
// of our own; a null icon for a name nobody knows.
QIcon namedIcon(std::string_view name, const std::filesystem::path& dataDir);
// The drawing of a known icon name at `size` pixels, or a null pixmap.
QPixmap drawnIcon(std::string_view name, int size);
// The program's icon.
QIcon appIcon();
QPixmap appIconPixmap(int size);

// A picture of the data directory by the name a control carries (relative to the data
// directory, or absolute); a null pixmap when there is no such readable picture.
QPixmap loadPicture(std::string_view name, const std::filesystem::path& dataDir);

} // namespace zirta::qt
