/*
 * Turns typed printer codes into bytes and bytes back into text for the screen. parseCodeEntry
 * cuts the entry at blanks and hands each token to quotedToken or numberToken by its first
 * character; codeDisplayText goes the other way in one pass. No state is kept between calls.
 */
#include "code_entry.h"

namespace brevane {

namespace {
constexpr char Blank = ' ';
constexpr char DoubleQuote = '"';

bool isShownAsCharacter(unsigned char byte) {
    // Blank (32), ! (33) and the double quote (34) fall below the range and are shown as numbers.
    return byte >= 35 && byte <= 126;
}

// The byte a number token stands for; nothing for anything but digits or
// a value above 255. Leading zeros are dropped first, so no length of
// digits can overflow.
std::optional<char> numberToken(std::string_view token) {
    int value = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked after each digit, so value never passes 2559, however long the token.
        if (value > 255) return std::nullopt;
    }
    return static_cast<char>(value);
}

std::string_view quotedToken(std::string_view token) {
    token.remove_prefix(1);
    if (!token.empty() && token.back() == DoubleQuote) token.remove_suffix(1);
    return token;
}
} // namespace

std::optional<std::string> parseCodeEntry(std::string_view typed) {
    std::string code;
    std::size_t position = 0;
    while (position < typed.size()) {
        if (typed[position] == Blank) {
            ++position;
            continue;
        }
        std::size_t end = typed.find(Blank, position);
        if (end == std::string_view::npos) end = typed.size();
        std::string_view token = typed.substr(position, end - position);
        position = end;
        if (token.front() == DoubleQuote) {
            code += quotedToken(token);
            continue;
        }
        std::optional<char> byte = numberToken(token);
        if (!byte) return std::nullopt;
        code += *byte;
    }
    // Catches both 34 typed as a number and a quote inside a text, as in "A"B.
    if (code.find(DoubleQuote) != std::string::npos) return std::nullopt;
    return code;
}

std::string codeDisplayText(std::string_view code) {
    if (code.empty()) return "<BLANK>";
    std::string shown;
    bool inRun = false;
    for (char c : code) {
        auto byte = static_cast<unsigned char>(c);
        if (isShownAsCharacter(byte)) {
            if (!inRun) shown += " \"";
            shown += c;
            inRun = true;
            continue;
        }
        // Bytes 27, 69, 33 come out as 27 "E" 33: the number closes the open run first.
        if (inRun) shown += DoubleQuote;
        inRun = false;
        shown += Blank + std::to_string(byte);
    }
    if (inRun) shown += DoubleQuote;
    return shown;
}

} // namespace brevane
