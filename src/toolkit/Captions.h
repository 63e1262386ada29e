#pragma once
// How a caption with mnemonic marks is drawn, written once for the labels, the menus and the Qt
// bridge (frames, buttons) and for the layout test that measures them.

#include <string>
#include <string_view>

namespace zirta::ui {

// A caption as drawn: "&&" shows one "&", a single "&" marks the mnemonic (the next letter,
// underlined) and is not drawn ("&OK" draws "OK", "A && B" draws "A & B").
std::string captionAsDrawn(std::string_view caption);

} // namespace zirta::ui
