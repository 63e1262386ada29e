/*
 * Checks the routines that turn text into numbers and numbers into text, mostly through tables of
 * inputs and exact expected results. Most tests walk their table in a loop and stream the input
 * into the assertion, so a failure names its row. The number-to-text results are also read back
 * through val to show that the two directions agree. Two tests change state that outlives them,
 * the numeric locale and the switch for refusing non-finite numbers, and each puts it back before
 * it ends.
 */
#include "toolkit/ClassicText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace zirta::ui;

struct ValCase {
  const char* text;
  double expected;
};

TEST(ClassicText, ValReadsTheLeadingNumber) {
  const std::vector<ValCase> cases = {
      {"", 0},
      {" ", 0},
      {"   ", 0},
      {"abc", 0},
      {"20", 20},
      {"  25", 25},
      {"\t\n 7", 7},
      {"12.5", 12.5},
      {".45", 0.45},
      {"5.", 5},
      {".", 0},
      {"-", 0},
      {"+", 0},
      {"-.5", -0.5},
      {"+3", 3},
      {"-12", -12},
      {"1.2.3", 1.2},
      {"3,5", 3},          // the comma is not a separator
      {"12abc", 12},
      {"CA-50", 0},
      {"8.0", 8},
      {"1e3", 1000},
      {"1E3", 1000},
      {"1d2", 100},
      {"1D-2", 0.01},
      {"2.5e+1", 25},
      {"1e", 1},            // a mark without digits is not part of the number
      {"1e+", 1},
      {"1e-x", 1},
      {"1 2", 12},          // blanks inside are ignored, as the classic Val does
      {"- 5", -5},          // the blank after the sign is ignored too
      {"--5", 0},
      {"0.000", 0},
      {"-0", 0},
      {"00042", 42},
      {"1e-400", 0},
      {"0.1", 0.1},
      {"123456789012345678901234567890", 1.2345678901234568e29},
  };
  for (const auto& c : cases) {
    // The comparison is exact, with no tolerance, so "0.1" must give the very double that the
    // literal 0.1 gives. Since -0.0 == 0.0 holds, the "-0" row can't tell the two zeros apart; the
    // next test looks at the sign bit.
    EXPECT_EQ(val(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(ClassicText, ValNeverGivesMinusZeroAndOverflowsToInfinity) {
  EXPECT_FALSE(std::signbit(val("-0")));
  EXPECT_FALSE(std::signbit(val("-0.0e5")));
  // The value underflows to zero, and the minus sign must go with it.
  EXPECT_FALSE(std::signbit(val("-1e-999")));
  EXPECT_EQ(val("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(val("-1e400"), -std::numeric_limits<double>::infinity());
  // The range is judged on the whole value and not on the exponent alone: 0.00001e315 is 1e310,
  // above the largest double (about 1.8e308), while 0.00001e312 is 1e307 and fits.
  EXPECT_EQ(val("0.00001e315"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(val("0.00001e312"), 1e307);
  EXPECT_EQ(val("1000e-330"), 0.0);
}

TEST(ClassicText, ValIgnoresTheProcessLocale) {
  // A locale with a decimal comma must not change anything; the C locale is restored after.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied into a string because a later setlocale call may overwrite the buffer it returned.
  const std::string saved = previous ? previous : "C";
  // The second name is tried only when the first is not installed. A failed setlocale changes
  // nothing, so the skip needs no restore.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr &&
      std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") == nullptr) {
    GTEST_SKIP() << "no decimal-comma locale installed";
  }
  EXPECT_EQ(val("12.5"), 12.5);
  EXPECT_EQ(plainText(12.5), "12.5");
  EXPECT_EQ(ArredondaResultado(0.375), "0.38");
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ClassicText, ValSelectedReadsZeroWithoutSelection) {
  const std::vector<std::string> items = {"20", "25", "CA-50"};
  // Both ends are covered: -1 is the list's "nothing selected", and 3 is one past the last of
  // three items.
  EXPECT_EQ(valSelected(items, -1), 0);
  EXPECT_EQ(valSelected(items, 3), 0);
  EXPECT_EQ(valSelected(items, 0), 20);
  EXPECT_EQ(valSelected(items, 1), 25);
  EXPECT_EQ(valSelected(items, 2), 0);
  EXPECT_EQ(valSelected({}, 0), 0);
}

TEST(ClassicText, CIntRoundsTiesToEvenWithinSixteenBits) {
  struct Case {
    double x;
    // Empty when the rounded value does not fit in sixteen bits or the input is not finite.
    std::optional<int> expected;
  };
  const std::vector<Case> cases = {
      {0.5, 0},        {1.5, 2},         {2.5, 2},          {-0.5, 0},
      {-1.5, -2},      {-2.5, -2},       {2.4999, 2},       {2.5001, 3},
      {3.0, 3},        {-3.7, -4},       {32767.0, 32767},  {32767.4, 32767},
      {32767.5, std::nullopt},           {-32768.0, -32768}, {-32768.5, -32768},
      {-32768.6, std::nullopt},          {1e9, std::nullopt},
      {std::nan(""), std::nullopt},      {std::numeric_limits<double>::infinity(), std::nullopt},
  };
  for (const auto& c : cases) {
    // The limits apply after rounding. 32767.5 ties to the even 32768 and is refused, while
    // -32768.5 ties to the even -32768 and still fits; -32768.6 becomes -32769 and is refused.
    EXPECT_EQ(cInt(c.x), c.expected) << c.x;
  }
}

TEST(ClassicText, IntFloorGoesTowardsMinusInfinity) {
  EXPECT_EQ(intFloor(2.7), 2);
  // Truncation would give -2 here; the floor gives -3.
  EXPECT_EQ(intFloor(-2.5), -3);
  EXPECT_EQ(intFloor(-2.0), -2);
  // 11 * 0.999999 + 1 is 11.999989, so a factor just below 1 still gives 11 and not 12.
  EXPECT_EQ(intFloor(11 * 0.999999 + 1), 11);
}

TEST(ClassicText, PlainText) {
  struct Case {
    double x;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {0, "0"},
      {-0.0, "0"},
      {0.45, "0.45"},
      {-0.45, "-0.45"},
      {12.5, "12.5"},
      {3, "3"},
      {-12, "-12"},
      {100, "100"},
      {0.1 + 0.2, "0.3"},                       // 15 significant digits hide the binary error
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1234567890123460"},
      {1e20, "100000000000000000000"},
      {0.000001, "0.000001"},
      {1.5e-15, "0.0000000000000015"},
      {25757.8798, "25757.8798"},
      {0.9999999999999999, "1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plainText(c.x), c.expected) << c.x;
    // Within this table's range both routines must write the same text; they part only at the
    // sizes tested next.
    EXPECT_EQ(classicNumberText(c.x), c.expected) << c.x;
  }
}

// Beyond 1E+21 and below 1E-15 only a data file's number field takes an exponent.
TEST(ClassicText, OnlyDataFilesWriteAnExponent) {
  const struct {
    double x;
    // A std::string and not a literal because the last row is assembled: its first significant
    // digit stands at decimal place 324, after 323 zeros.
    std::string shown;
    const char* inFile;
  } cases[] = {
      {1e21, "1000000000000000000000", "1E+21"},
      {-2.5e22, "-25000000000000000000000", "-2.5E+22"},
      {7554347291623338779879936.0, "7554347291623340000000000", "7.55434729162334E+24"},
      {1.5e-16, "0.00000000000000015", "1.5E-16"},
      {-0.00000000000000001, "-0.00000000000000001", "-1E-17"},
      {-9.99999999999998e-18, "-0.00000000000000000999999999999998", "-9.99999999999998E-18"},
      {4.9e-324, "0." + std::string(323, '0') + "494065645841247", "4.94065645841247E-324"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plainText(c.x), c.shown) << c.x;
    EXPECT_EQ(classicNumberText(c.x), c.inFile) << c.x;
    // Both spellings must read back as the same double, though not always as c.x, since only 15
    // significant digits are written.
    EXPECT_EQ(val(classicNumberText(c.x)), val(plainText(c.x))) << c.x;
  }
}

// A number that is not finite is refused by every number-to-text routine in checked runs, and
// written as its classic text (counted) where the program has switched the refusal off.
TEST(ClassicText, NumbersThatAreNotFiniteFailLoudlyInCheckedRuns) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  // The loop below needs the refusal switched on, so the test stops here if it is off.
  ASSERT_TRUE(naoFinitoFalha());
  const std::vector<std::function<std::string(double)>> routines = {
      plainText, classicNumberText, reportNumber, signedNumber,
      ArredondaResultado, ArredondaResultado10, ArredondaResultado1000};
  for (const auto& routine : routines) {
    for (const double x : {nan, inf, -inf}) {
      // Read afresh before each call because the count keeps growing; it must rise by one even
      // when the routine throws.
      const std::uint64_t before = naoFinitosEscritos();
      EXPECT_THROW(routine(x), NumeroNaoFinito) << x;
      EXPECT_EQ(naoFinitosEscritos(), before + 1);
    }
  }
  // The EXPECT checks that follow do not end the test when they fail, so the switch is still
  // turned back on at the end.
  setNaoFinitoFalha(false);
  EXPECT_EQ(plainText(nan), "NaN");
  EXPECT_EQ(plainText(inf), "Inf");
  EXPECT_EQ(classicNumberText(-inf), "-Inf");
  setNaoFinitoFalha(true);
}

TEST(ClassicText, PlainTextReadsBackThroughVal) {
  // Each value has at most 15 significant digits, so plainText loses nothing. A value such as 1.0
  // / 3.0 would not come back equal.
  const std::vector<double> values = {0.12, 1.05, 36628.13, -0.001, 7e-9, 4.5e18, 3.14159265358979};
  for (const double v : values) {
    EXPECT_EQ(val(plainText(v)), v) << plainText(v);
  }
}

TEST(ClassicText, ReportNumber) {
  struct Case {
    double x;
    const char* expected;
  };
  // A number that is not negative gets a blank in the place of the sign, and every text ends in a
  // blank. The zero before the decimal point is dropped, but 0 itself keeps its digit.
  const std::vector<Case> cases = {
      {0.45, " .45 "},
      {1, " 1 "},
      {-12, "-12 "},
      {0, " 0 "},
      {-0.0, " 0 "},
      {-0.45, "-.45 "},
      {12.5, " 12.5 "},
      {0.1 + 0.2, " .3 "},
      {1.0 / 3.0, " .333333333333333 "},
      {-1234.5678, "-1234.5678 "},
      {0.000025, " .000025 "},
      {1e21, " 1000000000000000000000 "},
      {-1.5e-16, "-.00000000000000015 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reportNumber(c.x), c.expected) << c.x;
  }
}

TEST(ClassicText, ArredondaResultadoTwoDecimals) {
  struct Case {
    double x;
    const char* expected;
  };
  // In the row comments t is 100 times x. Below 32766 it is rounded to nearest with ties to even:
  // 2.345678 gives 234.5678, then 235, then "2.35". From 32766 on it is rounded down: 1234.5678
  // gives 123456.78, then 123456, then "1234.56".
  const std::vector<Case> cases = {
      {0.125, "0.12"},       // tie goes to even
      {0.375, "0.38"},
      {0.135, "0.14"},       // 100 x 0.135 is exactly 13.5: tie to even
      {12.5, "12.5"},
      {3, "3"},
      {0, "0"},
      {-0.001, "0"},         // never "-0"
      {-0.125, "-0.12"},
      {2.345678, "2.35"},
      {327.65, "327.65"},
      {327.654, "327.65"},
      {327.66, "327.66"},    // t = 32766: no longer below the limit, rounded down
      {327.669, "327.66"},
      {400.004, "400"},      // t = 40000.4 rounded down
      {400.009, "400"},
      {-400.004, "-400.01"}, // rounded down means towards minus infinity
      {1234.5678, "1234.56"},
      {36628.1296, "36628.12"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ArredondaResultado(c.x), c.expected) << c.x;
  }
}

TEST(ClassicText, ArredondaResultadoOneAndThreeDecimals) {
  struct Case {
    double x;
    const char* one;
    const char* three;
  };
  // The limit applies to the scaled value, so it is reached at a different x for each factor.
  // 32.7666 scales to 327.666 for one decimal and rounds to 32.8, but to 32766.6 for three
  // decimals and is cut to 32.766.
  const std::vector<Case> cases = {
      {0.25, "0.2", "0.25"},
      {0.35, "0.4", "0.35"},         // 10 x 0.35 is exactly 3.5: tie to even
      {1.25, "1.2", "1.25"},
      {1.0005, "1", "1"},            // 1000 x 1.0005 is exactly 1000.5: tie to even
      {0.0125, "0", "0.012"},
      {0.6278, "0.6", "0.628"},
      {-7.85, "-7.8", "-7.85"},
      {3276.55, "3276.6", "3276.55"},  // t = 32765.5: tie to even
      {3276.66, "3276.6", "3276.66"},  // t = 32766.6: rounded down
      {3276.5625, "3276.6", "3276.562"},  // t = 3276562.5 for three decimals: rounded down
      {32.7666, "32.8", "32.766"},     // t = 32766.6 for three decimals: rounded down
      {-32.7666, "-32.8", "-32.767"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ArredondaResultado10(c.x), c.one) << c.x;
    EXPECT_EQ(ArredondaResultado1000(c.x), c.three) << c.x;
  }
  EXPECT_EQ(arredondaValor(0.6278, 1000.0), 0.628);
  // -0.0004 scales to -0.4, which rounds to a zero that must not keep the minus sign.
  EXPECT_FALSE(std::signbit(arredondaValor(-0.0004, 1000.0)));
}

TEST(ClassicText, CharCountAndLeftCharsCountCharactersNotBytes) {
  const std::string accented = "Não é só";  // 8 characters, 11 bytes
  // The three accented letters take two bytes each in UTF-8, hence 8 + 3.
  EXPECT_EQ(accented.size(), 11u);
  EXPECT_EQ(charCount(accented), 8u);
  EXPECT_EQ(charCount(""), 0u);
  struct Case {
    int n;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {-1, ""}, {0, ""}, {1, "N"}, {2, "Nã"}, {3, "Não"}, {5, "Não é"},
      {7, "Não é s"}, {8, "Não é só"}, {20, "Não é só"},
  };
  for (const auto& c : cases) {
    // A negative count gives an empty text and one past the end gives the whole text. The cut
    // never splits a character: 2 gives "Nã", which is three bytes.
    EXPECT_EQ(leftChars(accented, c.n), c.expected) << c.n;
  }
  EXPECT_EQ(leftChars("RELATÓRIO", 6), "RELATÓ");
  EXPECT_EQ(leftChars("abc", 2), "ab");
}

}  // namespace

// Although this stands outside the unnamed namespace, the using directive inside it still makes
// the zirta::ui names visible here.
TEST(ClassicText, ResultBoxesNeverShowAnExponent) {
  // Near the largest number the factor of the rounding overflows: the value is whole already.
  const double largest = std::numeric_limits<double>::max();
  EXPECT_EQ(ArredondaResultado1000(largest), plainText(largest));
  // Times 100 this is twice the largest double, so the scaling overflows on the negative side too.
  EXPECT_EQ(ArredondaResultado(-largest / 50), plainText(-largest / 50));
  // The largest double has 309 digits before the decimal point, so this length leaves no room for
  // a point or an exponent.
  EXPECT_EQ(plainText(largest).size(), 309u);
  EXPECT_EQ(ArredondaResultado(8.57646456371533e48), "8576464563715330000000000000000000000000000000000");
  EXPECT_EQ(ArredondaResultado10(-2.5e21), "-2500000000000000000000");
  EXPECT_EQ(ArredondaResultado1000(1e20), "100000000000000000000");
}

TEST(ClassicText, CellNumbersNeverShowAnExponent) {
  // 15 significant digits and 38 zeros make the 53 digits of a number near 5.7e52. The leading
  // blank is the place of the sign; unlike reportNumber, no blank follows.
  EXPECT_EQ(signedNumber(5.69312749659727e52), " 569312749659727" + std::string(38, '0'));
  EXPECT_EQ(signedNumber(-1e21), "-1000000000000000000000");
  EXPECT_EQ(signedNumber(0.5), " .5");
}
