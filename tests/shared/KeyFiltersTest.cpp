/*
 * Checks three key filters that take a character code by reference, may rewrite it and return
 * whether to beep. An accepted key stays as it is, except that a comma becomes a point; a refused
 * key becomes 0 and beeps. Tables of chosen keys fix the borderline cases of each filter, then a
 * sweep from 0 to 255 compares each code with the set allowed to pass.
 */
#include "shared/KeyFilters.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace zirta::shared;

struct KeyCase {
  int key;
  int after;
  bool beep;
};

using Filter = bool (*)(int&);

void expectCases(Filter filter, const std::vector<KeyCase>& cases) {
  for (const auto& c : cases) {
    // The filter writes through its reference, so it works on a copy and the table entry keeps the
    // original code for the failure text.
    int key = c.key;
    const bool beep = filter(key);
    EXPECT_EQ(key, c.after) << "key " << c.key;
    EXPECT_EQ(beep, c.beep) << "key " << c.key;
  }
}

// '/' (47) and ':' (58) lie just outside '0' to '9' (48 to 57) and catch a range test that is off
// by one. Code 0 already equals the value of a dropped key, so only the beep shows that it was
// refused.
TEST(KeyFilters, FiltraDecimal) {
  expectCases(FiltraDecimal, {
                                 {'5', '5', false},
                                 {'0', '0', false},
                                 {'9', '9', false},
                                 {',', '.', false},
                                 {'.', '.', false},
                                 {'-', 0, true},
                                 {'/', 0, true},
                                 {8, 0, true},    // Backspace
                                 {13, 0, true},   // Enter
                                 {32, 0, true},
                                 {3, 0, true},    // Ctrl+C
                                 {22, 0, true},   // Ctrl+V
                                 {24, 0, true},   // Ctrl+X
                                 {'e', 0, true},
                                 {'E', 0, true},
                                 {'+', 0, true},
                                 {':', 0, true},
                                 {0, 0, true},
                             });
}

// A minus passes here, yet a plus is still refused.
TEST(KeyFilters, FiltraDecimalComSinal) {
  expectCases(FiltraDecimalComSinal, {
                                         {'-', '-', false},
                                         {',', '.', false},
                                         {'.', '.', false},
                                         {'7', '7', false},
                                         {'/', 0, true},
                                         {'+', 0, true},
                                         {8, 0, true},
                                         {'e', 0, true},
                                     });
}

TEST(KeyFilters, FiltraInteiro) {
  expectCases(FiltraInteiro, {
                                 {'0', '0', false},
                                 {'9', '9', false},
                                 {'.', 0, true},
                                 {',', 0, true},
                                 {'-', 0, true},
                                 {'/', 0, true},
                                 {8, 0, true},
                                 {':', 0, true},
                             });
}

// Over every Windows-1252 code, exactly the listed characters pass, and each refused one gives
// exactly one beep.
TEST(KeyFilters, EveryCodeIsEitherPassedOrDroppedWithOneBeep) {
  struct Filter {
    const char* name;
    bool (*run)(int&);
    std::set<int> passes;
  };
  const std::set<int> digits = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
  // Each set extends the one before: digits, then both separators, then the minus sign.
  std::set<int> decimal = digits;
  decimal.insert({'.', ','});
  std::set<int> signedDecimal = decimal;
  signedDecimal.insert('-');
  const std::vector<Filter> filters = {{"FiltraDecimal", FiltraDecimal, decimal},
                                       {"FiltraDecimalComSinal", FiltraDecimalComSinal, signedDecimal},
                                       {"FiltraInteiro", FiltraInteiro, digits}};
  for (const auto& filter : filters) {
    for (int code = 0; code <= 255; ++code) {
      int key = code;
      const bool beep = filter.run(key);
      if (filter.passes.count(code)) {
        EXPECT_FALSE(beep) << filter.name << ' ' << code;
        // The comma is the one accepted code that changes: 44 goes in and 46 comes out.
        EXPECT_EQ(key, code == ',' ? '.' : code) << filter.name << ' ' << code;
      } else {
        EXPECT_TRUE(beep) << filter.name << ' ' << code;
        EXPECT_EQ(key, 0) << filter.name << ' ' << code;
      }
    }
  }
}

}  // namespace
