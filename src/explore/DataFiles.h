#pragma once
// Module data files under attack: damaged copies of a file the program saved, and the snapshot of
// the windows that a refused open must leave exactly as they were.

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "files/DataFileState.h"

namespace zirta::explore {

// How a data file is damaged.
enum class Damage {
    None,          // the saved file as it is: saved, then opened again
    FlipBytes,     // a few bytes changed
    CutShort,      // cut at a random point
    RemoveLine,    // one record left out
    RepeatLine,    // one record twice
    ReplaceNumber, // a number field replaced by a huge, negative or non-numeric text
    RaiseCount,    // a whole number raised past what the records hold
    OtherModule,   // another module's file
    Empty,         // no bytes at all
};
inline constexpr int kDamageKinds = 9;

// A field of a data file as Input # splits it: commas and line ends between fields, texts in
// double quotes. `from` is its first byte (a text's opening quote), `to` one past its last.
struct FieldSpan {
    std::size_t from = 0;
    std::size_t to = 0;
    bool quoted = false;
};
std::vector<FieldSpan> fieldSpans(const std::string& bytes);

// The first field of a data file when it is a key line ("Form34" in double quotes, CR LF), else "".
std::string dataFileKey(const std::string& content);

// `valid` damaged as `how` says (`other` is the other module's file for OtherModule); the random
// source picks where. A damage that finds nothing to change (no number in the file) returns the
// file cut short instead.
std::string damaged(const std::string& valid, const std::string& other, Damage how, std::mt19937_64& rng);

// The bytes as pairs of lower-case hex digits ("-" for none), as the scenario step `write-file`
// reads them.
std::string hexBytes(const std::string& bytes);

// The bytes that hexBytes wrote (nothing for a text that is not pairs of hex digits).
std::string bytesOfHex(const std::string& hex);

// What the loaded windows show, control by control, and the first difference of two such
// snapshots: the data-file module's own snapshot (files/DataFileState.h).
using files::WindowTexts;
using files::windowTexts;
using files::firstDifference;

} // namespace zirta::explore
