#include "quoted_fields.h"

#include <algorithm>

namespace brevane::files {
namespace {

constexpr const char* FieldEnds = ",\r\n";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves past the separator at position: a comma, or a line end written as
// CR LF, LF or CR alone.
void skipSeparator(std::string_view content, std::size_t& position) {
    if (position >= content.size()) return;
    const char c = content[position++];
    if (c == '\r' && position < content.size() && content[position] == '\n') ++position;
}

std::size_t nextFieldEnd(std::string_view content, std::size_t from) {
    return std::min(content.find_first_of(FieldEnds, from), content.size());
}

// The value of a number field: optional blanks and sign, digits, an
// optional decimal point and fraction; whatever follows is ignored, and
// text without digits is 0. Rounded exactly from the digits, a half to the
// even neighbour, and kept within the 16-bit range.
int numberValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    constexpr long Saturated = 100000; // beyond the range either way, and even
    long whole = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        whole = std::min(whole * 10 + (text[i] - '0'), Saturated);
    int firstDecimal = 0;
    bool moreDecimals = false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (i < text.size() && isDigit(text[i])) firstDecimal = text[i++] - '0';
        for (; i < text.size() && isDigit(text[i]); ++i)
            moreDecimals |= text[i] != '0';
    }
    if (firstDecimal > 5 || (firstDecimal == 5 && (moreDecimals || whole % 2 == 1))) ++whole;
    return static_cast<int>(std::clamp(negative ? -whole : whole, -32768L, 32767L));
}

} // namespace

bool FieldReader::readText(std::string& field) {
    while (position_ < content_.size() && isBlank(content_[position_]))
        ++position_;
    if (position_ >= content_.size()) return false;
    if (content_[position_] != '"') {
        const std::size_t end = nextFieldEnd(content_, position_);
        field = std::string(content_.substr(position_, end - position_));
        position_ = end;
        skipSeparator(content_, position_);
        return true;
    }
    const std::size_t start = position_ + 1;
    // A missing closing quote lets the text run to the end of the content.
    const std::size_t close = std::min(content_.find('"', start), content_.size());
    field = std::string(content_.substr(start, close - start));
    // Anything between the closing quote and the separator is dropped, so
    // the following fields stay where the commas put them.
    position_ = nextFieldEnd(content_, std::min(close + 1, content_.size()));
    skipSeparator(content_, position_);
    return true;
}

bool FieldReader::readInteger(int& value) {
    std::string text;
    if (!readText(text)) return false;
    value = numberValue(text);
    return true;
}

std::string quoted(std::string_view text) {
    // A double quote would end the field early and shift every field after
    // it; it is stored as an apostrophe instead.
    std::string field = "\"";
    for (char c : text)
        field += c == '"' ? '\'' : c;
    return field + "\"";
}

std::string joinFields(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += fields[i];
    }
    return line;
}

} // namespace brevane::files
