#pragma once
// The decimal separator the program works with is a point for as long as it runs. The switch
// acts on the process's own locale setting (the toolkit's locale service), never on the user's.

#include <string>

namespace zirta::ui {
class Application;
}

namespace zirta::app {

// The separator found at start; empty until ForcaSeparadorDecimal could read it.
std::string& SeparadorDecimalOriginal();

// Reads the current separator; when it can be read, keeps it in SeparadorDecimalOriginal and,
// when it is not ".", writes ".". When it cannot be read nothing is kept or changed.
void ForcaSeparadorDecimal(ui::Application& app);
// Reads the current separator; when it can be read and differs from SeparadorDecimalOriginal,
// writes SeparadorDecimalOriginal back.
void RestauraSeparadorDecimal(ui::Application& app);

} // namespace zirta::app
