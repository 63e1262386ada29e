#pragma once

// Number and text rules of the classic runtime, in one place.
//
// Every number that the program reads from a text or writes as a text goes through these
// functions. None of them depends on the C or C++ locale: a point is always the decimal
// separator, whatever the user's settings.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::ui {

// The leading number of a text, as the classic Val reads it: blanks (space, tab, line feed) are
// ignored wherever they stand ("1 2" reads 12); then an optional sign, digits with at most one point, and an optional
// exponent (E or D, either case, an optional sign and at least one digit). Reading stops at the
// first character that cannot continue the number. An empty, blank or non-numeric text reads 0.
// A magnitude beyond the double range reads as an infinity of its sign; one below it reads 0.
// The result is never -0.
double val(std::string_view text);

// The number of the selected item of a list: a list with no item selected (index -1, or any
// index outside the items) reads 0, as its empty text would.
double valSelected(const std::vector<std::string>& items, int listIndex);

// Rounding to the nearest integer, a tie going to the even integer (classic CInt). The result
// must fit in a 16-bit integer (-32768 to 32767); outside that range, or for a value that is not
// a number, the conversion is refused.
std::optional<int> cInt(double x);

// The largest integer not above x (classic Int: Int(-2.5) is -3).
double intFloor(double x);

// A number that is not finite has no text: every value a window, a drawing, a report or a data
// file writes is plain digits, so a NaN or an infinity handed to the routines below is a value
// that the check guarding it let through (a typed or read value out of range, a result that the
// module's "too large" message should have refused). In checked runs (the tests, the scenario tool,
// the random user: the default) the routines throw `NumeroNaoFinito`, so that every such call site
// shows up; the program itself switches this off and writes "NaN", "Inf" or "-Inf" rather than end
// a user's work. Every such call is counted either way.
class NumeroNaoFinito : public std::logic_error {
 public:
  explicit NumeroNaoFinito(double x);
};
void setNaoFinitoFalha(bool falha);
bool naoFinitoFalha();
std::uint64_t naoFinitosEscritos();

// Plain decimal text of a number, as windows and paper show it: point as separator, a zero
// before the point below 1 in magnitude ("0.45"), no trailing zeros ("12.5", "3"), at most 15
// significant digits, never "-0", never an exponent: a magnitude of 1E+21 or more is written out
// in full, its 15 significant digits then zeros to the units ("7554347291623340000000000"), and one
// below 1E-15 as zeros after the point then its digits ("0.00000000000000000999999999999998").
// Such sizes come only from absurd typed data. Not-a-number and infinities: see above.
std::string plainText(double x);
// The number field of a sequential file (the classic Write #): the same digits, but from 1E+21 and
// below 1E-15 the classic form with an exponent ("1.5E-16", "2E+21"), which `val` reads back.
std::string classicNumberText(double x);

// A number item of a report line: a minus sign before a negative value and one blank before
// any other, the plain decimal text of the magnitude without the zero before the point when the
// magnitude is below 1 (".45"), and one blank after: " .45 ", " 1 ", "-12 ". Paper never shows an
// exponent: magnitudes of 1E+21 or more and below 1E-15 are written in full digits too.
std::string reportNumber(double x);
// The same without the blank after: the text of a number written into a cell or a drawing
// (" 2.8", " .5", "-3").
std::string signedNumber(double x);

// Display rounding of result boxes with a given factor (100 for two decimals, 10 for one,
// 1000 for three): t = factor x; when |t| < 32766, t is rounded to the nearest integer with
// ties to even, otherwise t is rounded down (towards minus infinity); the value is t / factor.
double arredondaValor(double x, double factor);

// Text written into a result box: the rounded value above as plain decimal text, never with an
// exponent (a value of 1E+21 or more, reachable only from absurd typed data, is written in full).
std::string ArredondaResultado(double x);      // two decimals (factor 100)
std::string ArredondaResultado10(double x);    // one decimal (factor 10)
std::string ArredondaResultado1000(double x);  // three decimals (factor 1000)

// Number of characters of a UTF-8 text (a character is counted at each byte that does not
// continue a multi-byte sequence).
std::size_t charCount(std::string_view text);

// The first n characters of a UTF-8 text (classic Left); the whole text when it is shorter, ""
// for n <= 0. A multi-byte character is never split.
std::string leftChars(std::string_view text, int n);

}  // namespace zirta::ui
