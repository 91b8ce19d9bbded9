#pragma once
#include <string>
#include <string_view>

// Forgiving substring helpers with 1-based positions. Taking more
// characters than a text has gives the whole text, a start past the end
// gives the empty text, and a count of 0 or less gives nothing, so no
// input, however odd, throws or reads out of range.
namespace brevane::text {

// The first n characters.
std::string left(std::string_view s, long n);
// The last n characters.
std::string right(std::string_view s, long n);
// Everything from position start (1-based) on.
std::string mid(std::string_view s, long start);
// count characters from position start (1-based); nothing when count <= 0.
std::string mid(std::string_view s, long start, long count);
// Position (1-based) of the first needle at or after start, 0 when none.
// An empty needle is found at start when start lies within the text + 1.
long instr(std::string_view s, std::string_view needle, long start = 1);
// Character at 1-based position, or '\0' outside the text.
char at(std::string_view s, long position);

std::string upper(std::string_view s);
std::string trimRight(std::string_view s);
std::string trimLeft(std::string_view s);
std::string repeat(char c, long n);

// Rounds to the nearest integer, a half going to the even neighbour.
long roundHalfEven(double value);

} // namespace brevane::text
