#pragma once
// The random user's dice: numbers drawn from the run's seed, and the texts a user types, drawn among
// numbers of every form, values at the limits, words and values far beyond any dimension or load.

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace zirta::explore {

// Words a user may type where a number is asked for: accents, symbols, "NaN", "inf".
const std::vector<std::string>& wordTexts();

class Dice {
public:
    explicit Dice(std::mt19937_64& rng) : rng_(rng) {}
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng_() % n); }
    bool chance(int percent) { return static_cast<int>(below(100)) < percent; }
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[below(v.size())]; }
    std::string digits(std::size_t n);

    // A text a user may type into a box: a number of any form, a value at the limits, a very long
    // or very short one, blanks, a word, a huge value, a jumble of the characters of numbers.
    std::string text();

    // A value far beyond any dimension or load, up to 1E+310: a power of ten written with an
    // exponent, or in full digits (which a box takes when its length allows), so that results
    // grow past the range that plain decimals can show, and now and then past the range of
    // numbers itself, which the checks must refuse.
    std::string huge();

private:
    std::mt19937_64& rng_;
};

} // namespace zirta::explore
