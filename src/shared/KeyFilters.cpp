#include "shared/KeyFilters.h"

namespace zirta::shared {

namespace {

constexpr int kComma = 44;
constexpr int kMinus = 45;
constexpr int kPoint = 46;
constexpr int kSlash = 47;
constexpr int kDigitZero = 48;
constexpr int kDigitNine = 57;

// The decimal filters differ only in the lowest code they let through: the point, or the minus
// sign just below it. The slash lies between the point and the digits and is refused apart.
bool filtraDecimalDesde(int& keyAscii, int lowest) {
  if (keyAscii == kComma) {
    keyAscii = kPoint;
  }
  bool beep = false;
  if (keyAscii < lowest || keyAscii > kDigitNine) {
    beep = true;
    keyAscii = 0;
  }
  if (keyAscii == kSlash) {
    beep = true;
    keyAscii = 0;
  }
  return beep;
}

}  // namespace

bool FiltraDecimal(int& keyAscii) { return filtraDecimalDesde(keyAscii, kPoint); }

bool FiltraDecimalComSinal(int& keyAscii) { return filtraDecimalDesde(keyAscii, kMinus); }

bool FiltraInteiro(int& keyAscii) {
  if (keyAscii < kDigitZero || keyAscii > kDigitNine) {
    keyAscii = 0;
    return true;
  }
  return false;
}

}  // namespace zirta::shared
