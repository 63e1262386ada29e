#pragma once

// Keystroke filters of the numeric input boxes and grid cells.
//
// A typed character arrives as its key code (Windows-1252; 44 ",", 45 "-", 46 ".", 47 "/",
// 48 to 57 the digits). A filter may change the code; 0 means the keystroke is dropped. The
// filters look at the single keystroke only, never at the text already typed. Each returns
// whether the warning beep is due; sounding it is the caller's business.

namespace zirta::shared {

// Digits and the decimal point; a comma is turned into a point.
bool FiltraDecimal(int& keyAscii);

// As FiltraDecimal, and also the minus sign.
bool FiltraDecimalComSinal(int& keyAscii);

// Digits only.
bool FiltraInteiro(int& keyAscii);

}  // namespace zirta::shared
