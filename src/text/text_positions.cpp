/*
 * Works on text by 1-based positions held as signed longs, turning them into the 0-based unsigned
 * offsets of string_view. Signs are tested before each cast, since a negative long would become a
 * huge offset. The string results are copies, so they outlive the text they came from.
 */
#include "text_positions.h"

#include <cmath>
#include <limits>

namespace brevane::text {

std::string left(std::string_view s, long n) {
    if (n <= 0) return {};
    if (static_cast<std::size_t>(n) >= s.size()) return std::string(s);
    return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string right(std::string_view s, long n) {
    if (n <= 0) return {};
    if (static_cast<std::size_t>(n) >= s.size()) return std::string(s);
    return std::string(s.substr(s.size() - static_cast<std::size_t>(n)));
}

std::string mid(std::string_view s, long start) {
    if (start < 1) start = 1;
    if (static_cast<std::size_t>(start) > s.size()) return {};
    return std::string(s.substr(static_cast<std::size_t>(start - 1)));
}

// A count computed as the difference of two positions can come out
// negative; that is nothing, never the rest of the text.
std::string mid(std::string_view s, long start, long count) {
    // The count runs from the start after it is raised to 1: mid("ABC", -1, 2) gives "AB".
    return left(mid(s, start), count);
}

long instr(std::string_view s, std::string_view needle, long start) {
    if (start < 1) start = 1;
    // One past the end is still allowed, so an empty needle in "AB" is found at 3 but not at 4.
    if (static_cast<std::size_t>(start) > s.size() + 1) return 0;
    std::size_t found = s.find(needle, static_cast<std::size_t>(start - 1));
    return found == std::string_view::npos ? 0 : static_cast<long>(found) + 1;
}

char at(std::string_view s, long position) {
    if (position < 1 || static_cast<std::size_t>(position) > s.size()) return '\0';
    return s[static_cast<std::size_t>(position - 1)];
}

std::string upper(std::string_view s) {
    std::string out(s);
    // Only a to z change; other bytes stay as they are, whatever the locale.
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string trimRight(std::string_view s) {
    std::size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

std::string trimLeft(std::string_view s) {
    std::size_t begin = s.find_first_not_of(' ');
    // A text that is empty or all blanks is answered first, because substr(npos) would throw.
    return begin == std::string_view::npos ? std::string() : std::string(s.substr(begin));
}

std::string repeat(char c, long n) {
    return n <= 0 ? std::string() : std::string(static_cast<std::size_t>(n), c);
}

long roundHalfEven(double value) {
    // NaN and both infinities give 0, not a limit.
    if (!std::isfinite(value)) return 0;
    // Both limits are powers of two, exact as doubles; inside them every
    // value rounds to a long without overflow.
    constexpr double high = static_cast<double>(std::numeric_limits<long>::max());
    constexpr double low = static_cast<double>(std::numeric_limits<long>::min());
    // With a 64-bit long, max() rounds up to 2^63 as a double, which no long holds, so equality
    // must be caught too.
    if (value >= high) return std::numeric_limits<long>::max();
    if (value <= low) return std::numeric_limits<long>::min();
    // 2.5 gives 2 and 3.5 gives 4.
    return static_cast<long>(std::nearbyint(value)); // default rounding mode: to even
}

} // namespace brevane::text
