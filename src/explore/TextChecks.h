#pragma once
// What a window may never show: a number that is not a number (NaN, an infinity, the classic
// "1.#INF" / "1.#IND" forms) or a number written with an exponent ("1E+20", "2.5e-07"). Windows
// and reports write plain decimal numbers; an exponent on screen means a value ran away or a
// formatting path forgot the plain form.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::ui {
class Application;
}

namespace zirta::explore {

// The first piece of `text` that shows such a number (e.g. "NaN", "-inf", "1.#INF", "1E+20"), or
// nullopt. Words are not numbers: "Inferior", "inf." (an abbreviation) and "nano" pass; an "e"
// between a digit and a word ("3 e 4", "5e armadura") is no exponent.
std::optional<std::string> badNumber(std::string_view text);

// The texts the fields of a data file give a module, field after field, as the program's reader
// reads them: the bytes decoded as the program decodes them (UTF-8, else Windows-1252, so a stray
// byte 0xEB reads "ë"), then Input # (a quoted field without its quotes, a doubled quote inside
// it as one, line ends inside it kept, whatever follows its closing quote up to the comma dropped;
// any other field up to the comma or line end, its quotes kept, blanks around it dropped; a field
// cut by the file's end as far as it goes). A record merged with the next one gives no other
// texts: fields are read one after another whatever the line ends. Empty fields are left out.
// A module that shows a text field shows one of these as it stands, or, for a number field, with
// its commas read as points (both are listed).
std::vector<std::string> fileFieldTexts(std::string_view bytes);

// A longer text of the same value, `length` characters long, for a plain decimal number typed
// ("3.5", "2,5" as the decimal key filters take it, "-20", ".75"): zeros after its last decimal
// ("3.5000"), which a control that keeps fewer characters cuts without changing the value; with
// `wholeToo`, a whole number gets zeros before its first digit ("-0020": every key filter lets
// them through, unlike a point), for a control known to keep them all. Nullopt for a text that is
// no such number, a whole number without `wholeToo`, or a text already as long.
std::optional<std::string> sameValueLonger(std::string_view text, std::size_t length, bool wholeToo);

// The first chart on show whose texts, as the toolkit lays them out (ui::Chart::layout, drawn so by
// the Qt front end), lie two on one spot: tick labels run into one figure, a label over a title.
// Said as a finding ("Form13c.MSChart1 writes \"10000\" over \"5000\""), or nullopt.
std::optional<std::string> badChartLabels(ui::Application& app);

} // namespace zirta::explore
