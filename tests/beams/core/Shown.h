#pragma once

// The two-decimal text a result box shows for a value: 100 x rounded to an integer (a tie going to the
// even one; rounded down from 32766 on), divided by 100, in plain decimal text.

#include <charconv>
#include <cmath>
#include <string>

namespace zirta::beams::test {

inline std::string shown(double x) {
  double t = 100 * x;
  if (std::abs(t) < 32766) {
    const double lower = std::floor(t);
    const double diff = t - lower;
    t = (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0)) ? lower + 1 : lower;
  } else {
    t = std::floor(t);
  }
  const double v = t / 100 + 0.0;  // never "-0"
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  std::string s(buf, res.ptr);
  return s;
}

}  // namespace zirta::beams::test
