#pragma once
// Reading the fields of a comma-delimited sequential text file, as the tips file is written: a
// field is a text in double quotes (the quotes are dropped; commas inside belong to the field)
// or a text that ends at the next comma or at the end of the line (blanks around it dropped).

#include <string>
#include <string_view>
#include <vector>

namespace zirta::app {

// The fields of the text, in order, at most `maximo` of them. Blank lines hold no field.
std::vector<std::string> leCampos(std::string_view texto, std::size_t maximo);

} // namespace zirta::app
