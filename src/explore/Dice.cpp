#include "explore/Dice.h"

#include <algorithm>

namespace zirta::explore {

namespace {

// Values at the limits of what boxes and numbers take: zeros, signs, the ranges of the number
// types, usual round values, malformed numbers.
const std::vector<std::string>& limitTexts()
{
    static const std::vector<std::string> v{
        "0",     "-0",    "0.0",   "00",     "1",      "-1",         "0.0001", "0.001",   "1E-10",  "1e308",
        "1e309", "-1e309", "99999", "999999999", "2147483648", "32767", "32768", "-32769", "65536", "4.9E-324",
        "1.7976931348623157E+308", "5", "10", "12", "15", "20", "25", "30", "35", "40", "45", "50", "60", "100",
        "150",   "200",   "250",   "500",    "1000",   "3000",       "0.5",    "0,5",     "1.5.5",  "--1",
        "+5",    "5-",    ".5",    "5.",     "e5",     "5e",         ".",      "-",       "+",      "e",
        "1000000", "0.00001", "-100", "-0.5", "12.5", "7.5", "10000", "90", "89.9", "0.01"};
    return v;
}

} // namespace

const std::vector<std::string>& wordTexts()
{
    static const std::vector<std::string> v{"abc", "x", "ção", "Ãé", "ç", "São Paulo", "ªº°", "€", "NaN", "inf",
                                            "Viga V1", "ü", "ñ", "A", "z z"};
    return v;
}

std::string Dice::digits(std::size_t n)
{
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s.push_back(static_cast<char>('0' + below(10)));
    return s;
}

std::string Dice::text()
{
    switch (below(13)) {
    case 0:
    case 1:
    case 2:
    case 3: {
        std::string s;
        if (chance(20))
            s += chance(50) ? "-" : "+";
        s += digits(below(6) + (chance(90) ? 1 : 0));
        if (chance(40)) {
            s += '.';
            s += digits(below(6));
        }
        if (chance(10))
            s += std::string(chance(50) ? "e" : "E") + (chance(50) ? "-" : "") + digits(below(3) + 1);
        return s;
    }
    case 4:
    case 5:
    case 6: return pick(limitTexts());
    case 7: return digits(20 + below(40));                       // very long
    case 8: return std::string(1, "0123456789.-+e, "[below(16)]); // very short
    case 9: {
        // A blank, digits and maybe a blank after them, drawn in the order the random user has always
        // drawn them (the blank after first), so that a seed gives the runs it gave; appended, as a text
        // inserted at the front of another stops GCC 12's Release build (-Wrestrict).
        const bool brancoDepois = chance(50);
        std::string s(" ");
        s += digits(below(3) + 1);
        if (brancoDepois)
            s += ' ';
        return s;
    }
    case 10: return pick(wordTexts());
    case 11: return huge();
    default: {
        std::string s;
        const std::size_t n = below(8) + 1;
        for (std::size_t i = 0; i < n; ++i)
            s.push_back("0123456789.,-+eE "[below(17)]);
        return s;
    }
    }
}

std::string Dice::huge()
{
    const std::size_t power = 6 + below(305);
    const std::string lead(1, static_cast<char>('1' + below(9)));
    switch (below(3)) {
    case 0: return lead + (chance(50) ? "E+" : "e") + std::to_string(power);
    case 1: return lead + std::string(std::min<std::size_t>(power, 60), '0');
    default: return lead + std::string(power, '0');
    }
}

} // namespace zirta::explore
