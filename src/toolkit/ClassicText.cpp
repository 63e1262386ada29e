#include "toolkit/ClassicText.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace zirta::ui {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool isExponentMark(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

// Rounds to the nearest integer; a value exactly halfway goes to the even neighbour. Written
// out rather than left to the floating-point environment's rounding mode.
double roundHalfEven(double x) {
  if (!std::isfinite(x)) {
    return x;
  }
  const double below = std::floor(x);
  const double fraction = x - below;  // exact: both lie in the same binade or x is integral
  if (fraction < 0.5) {
    return below;
  }
  if (fraction > 0.5) {
    return below + 1.0;
  }
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

}  // namespace

double val(std::string_view raw) {
  // The classic reading ignores blanks, tabs and line feeds anywhere in the text ("1 2" is 12).
  std::string compact;
  compact.reserve(raw.size());
  for (char c : raw) {
    if (!isBlank(c)) {
      compact.push_back(c);
    }
  }
  const std::string_view text = compact;
  std::size_t p = 0;
  bool negative = false;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
    negative = text[p] == '-';
    ++p;
  }

  // The mantissa, copied without its sign (from_chars takes no '+').
  std::string number;
  int mantissaDigits = 0;
  int integerDigits = 0;            // significant digits before the point (leading zeros dropped)
  int leadingFractionZeros = 0;     // zeros after the point before the first non-zero digit
  bool nonZeroSeen = false;
  while (p < text.size() && isDigit(text[p])) {
    number += text[p];
    ++mantissaDigits;
    if (text[p] != '0' || nonZeroSeen) {
      nonZeroSeen = true;
      ++integerDigits;
    }
    ++p;
  }
  if (p < text.size() && text[p] == '.') {
    number += '.';
    ++p;
    while (p < text.size() && isDigit(text[p])) {
      number += text[p];
      ++mantissaDigits;
      if (!nonZeroSeen) {
        if (text[p] == '0') {
          ++leadingFractionZeros;
        } else {
          nonZeroSeen = true;
        }
      }
      ++p;
    }
  }
  if (mantissaDigits == 0 || !nonZeroSeen) {
    return 0.0;
  }

  // The exponent counts only when at least one digit follows the mark (and its sign).
  long long exponent = 0;
  if (p < text.size() && isExponentMark(text[p])) {
    std::size_t q = p + 1;
    bool exponentNegative = false;
    if (q < text.size() && (text[q] == '+' || text[q] == '-')) {
      exponentNegative = text[q] == '-';
      ++q;
    }
    if (q < text.size() && isDigit(text[q])) {
      number += exponentNegative ? "e-" : "e";
      while (q < text.size() && isDigit(text[q])) {
        number += text[q];
        if (exponent < 1000000) {
          exponent = exponent * 10 + (text[q] - '0');
        }
        ++q;
      }
      if (exponentNegative) {
        exponent = -exponent;
      }
    }
  }

  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                      std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Decimal exponent of the first significant digit decides between overflow and underflow.
    const long long magnitude = integerDigits > 0 ? exponent + integerDigits - 1
                                                  : exponent - leadingFractionZeros - 1;
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (result.ec != std::errc()) {
    value = 0.0;
  }
  if (value == 0.0) {
    return 0.0;
  }
  return negative ? -value : value;
}

double valSelected(const std::vector<std::string>& items, int listIndex) {
  if (listIndex < 0 || static_cast<std::size_t>(listIndex) >= items.size()) {
    return 0.0;
  }
  return val(items[static_cast<std::size_t>(listIndex)]);
}

std::optional<int> cInt(double x) {
  const double r = roundHalfEven(x);
  if (!(r >= -32768.0 && r <= 32767.0)) {
    return std::nullopt;
  }
  return static_cast<int>(r);
}

double intFloor(double x) { return std::floor(x); }

namespace {
std::atomic<bool> falhaNaoFinito{true};
std::atomic<std::uint64_t> contagemNaoFinitos{0};
}  // namespace

NumeroNaoFinito::NumeroNaoFinito(double x)
    : std::logic_error(std::string("a number that is not finite was to be written as text (") +
                       (std::isnan(x) ? "NaN" : x > 0 ? "Inf" : "-Inf") + ")") {}

void setNaoFinitoFalha(bool falha) { falhaNaoFinito = falha; }

bool naoFinitoFalha() { return falhaNaoFinito; }

std::uint64_t naoFinitosEscritos() { return contagemNaoFinitos; }

namespace {

// The decimal digits of a finite x: 15 significant digits, correctly rounded, no trailing zeros.
// With `exponentBeyond` the classic form with an exponent takes over from 1E+21 and below 1E-15;
// without it every magnitude is written in plain digits.
std::string decimalDigits(double x, bool exponentBeyond) {
  if (x == 0.0) {
    return "0";
  }
  // Fifteen significant digits, correctly rounded: "d.dddddddddddddde+XX".
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific, 14);
  const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t mark = scientific.find('e');
  std::string digits;
  digits += scientific[0];
  digits.append(scientific.substr(2, mark - 2));
  int exponent = 0;
  {
    std::size_t q = mark + 1;
    const bool exponentNegative = scientific[q] == '-';
    ++q;
    std::from_chars(scientific.data() + q, scientific.data() + scientific.size(), exponent);
    if (exponentNegative) {
      exponent = -exponent;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
  }

  std::string out;
  if (x < 0) {
    out += '-';
  }
  if (exponentBeyond && (exponent >= 21 || exponent < -15)) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1, std::string::npos);
    }
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
      out += '0';
    }
    out += std::to_string(magnitude);
    return out;
  }
  if (exponent >= 0) {
    const std::size_t integerLength = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerLength) {
      out += digits;
      out.append(integerLength - digits.size(), '0');
    } else {
      out.append(digits, 0, integerLength);
      out += '.';
      out.append(digits, integerLength, std::string::npos);
    }
  } else {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  }
  return out;
}

// The text of a value that is not finite, where the program writes one (see NumeroNaoFinito).
std::string naoFinito(double x) {
  ++contagemNaoFinitos;
  if (falhaNaoFinito) {
    throw NumeroNaoFinito(x);
  }
  if (std::isnan(x)) {
    return "NaN";
  }
  return x > 0 ? "Inf" : "-Inf";
}

}  // namespace

std::string plainText(double x) { return std::isfinite(x) ? decimalDigits(x, false) : naoFinito(x); }

std::string classicNumberText(double x) { return std::isfinite(x) ? decimalDigits(x, true) : naoFinito(x); }

std::string reportNumber(double x) {
  std::string magnitude = plainText(std::fabs(x));
  if (magnitude.size() > 1 && magnitude[0] == '0' && magnitude[1] == '.') {
    magnitude.erase(0, 1);
  }
  std::string out;
  out += x < 0 ? '-' : ' ';
  out += magnitude;
  out += ' ';
  return out;
}

std::string signedNumber(double x) {
  std::string out = reportNumber(x);
  out.pop_back();
  return out;
}

double arredondaValor(double x, double factor) {
  double t = factor * x;
  if (std::isfinite(x) && !std::isfinite(t)) {
    // Within a factor of the largest number: no decimals are left to round, x is an integer.
    return x;
  }
  if (std::fabs(t) < 32766.0) {
    t = roundHalfEven(t);
  } else {
    t = std::floor(t);
  }
  const double value = t / factor;
  return value == 0.0 ? 0.0 : value;
}

std::string ArredondaResultado(double x) { return plainText(arredondaValor(x, 100.0)); }

std::string ArredondaResultado10(double x) { return plainText(arredondaValor(x, 10.0)); }

std::string ArredondaResultado1000(double x) { return plainText(arredondaValor(x, 1000.0)); }

std::size_t charCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++count;
    }
  }
  return count;
}

std::string leftChars(std::string_view text, int n) {
  if (n <= 0) {
    return {};
  }
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (count == static_cast<std::size_t>(n)) {
        return std::string(text.substr(0, i));
      }
      ++count;
    }
  }
  return std::string(text);
}

}  // namespace zirta::ui
