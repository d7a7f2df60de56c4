/*
 * Cuts text into fields and reads a field as a number, giving `noNumber` for text that is none.
 */
#include "rhymes/Fields.hpp"

#include <charconv>
#include <cmath>

namespace vombu::rhymes {

std::vector<std::string> split(std::string_view text, char separator) {
    // There is one field from the start, so an empty text gives one empty field, and "a$b$" gives
    // "a", "b" and "".
    std::vector<std::string> fields(1);
    for (const char letter : text) {
        if (letter == separator) {
            fields.emplace_back();
        } else {
            fields.back() += letter;
        }
    }
    return fields;
}

double numberIn(std::string_view field) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = field.find_first_not_of(blanks);
    if (first == std::string_view::npos) return 0;
    const char* end = field.data() + field.find_last_not_of(blanks) + 1;
    double number = 0;
    const auto [rest, error] = std::from_chars(field.data() + first, end, number);
    // The number must fill the field: " 1.5 " is 1.5, but "1.5x" is `noNumber`. `from_chars` also
    // accepts "inf" and "nan", hence the check for a finite one.
    return error == std::errc() && rest == end && std::isfinite(number) ? number : noNumber;
}

}  // namespace vombu::rhymes
