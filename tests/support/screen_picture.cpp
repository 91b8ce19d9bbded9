/*
 * Turns a region of the screen into lines of text and lines of attribute letters, and compares
 * both with what a test expects. pictureOf and attributeMapOf read the cells through the 1-based
 * grid readers; the looksLike overloads compare their lines row by row and, on a mismatch, build a
 * message with both pictures side by side. The overload with attributes runs the text comparison
 * first and adds its own findings to that result. Nothing here keeps state between calls.
 */
#include "screen_picture.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <sstream>

#include "platform/code_page_437.h"
#include "screen_grid.h"

namespace brevane::testing {

namespace {

// Encodes in one, two or three bytes, which reaches U+FFFF and so covers all of code page 437. The
// frame character U+2500 becomes E2 94 80: the top four bits, then two groups of six.
void appendUtf8(std::string& out, char32_t c) {
    const auto byte = [&](unsigned value) { out += static_cast<char>(value); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

// For a line of blanks only, the search gives npos, and npos + 1 wraps to 0, so the whole line is
// erased.
std::string trimmedRight(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The columns a line of UTF-8 takes: one a character.
std::size_t columnsOf(const std::string& line) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so a three-byte frame
    // character takes one column.
    return static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Both ends are inclusive, hence the - 1: top 3 and height 2 read "rows 3-4".
std::string describe(const Region& region) {
    std::ostringstream out;
    out << "rows " << region.top << "-" << region.top + region.height - 1 << ", columns "
        << region.left << "-" << region.left + region.width - 1;
    return out.str();
}

// Two pictures side by side, a '!' before each row where they differ.
std::string sideBySide(const std::vector<std::string>& expected,
                       const std::vector<std::string>& shown, std::size_t regionWidth,
                       const std::vector<bool>& differs) {
    const std::string heading = "expected";
    // A region narrower than the heading still gets its 8 columns, so the separators line up.
    const std::size_t width = std::max(regionWidth, heading.size());
    std::ostringstream out;
    const auto line = [](const std::vector<std::string>& lines, std::size_t i) {
        return i < lines.size() ? lines[i] : std::string();
    };
    const auto padded = [&](const std::string& text) {
        // Padding goes by columns, not bytes, or rows with frames would come out short. The min
        // keeps the unsigned subtraction from wrapping when an expected line is wider than the
        // region.
        return text + std::string(width - std::min(width, columnsOf(text)), ' ');
    };
    out << "    " << padded(heading) << " | shown\n";
    for (std::size_t i = 0; i < std::max(expected.size(), shown.size()); ++i) {
        // Rows past the end of differs exist in only one of the pictures, so they are marked too.
        const bool marked = i >= differs.size() || differs[i];
        out << (marked ? "  ! " : "    ") << padded(line(expected, i)) << " | " << line(shown, i)
            << "\n";
    }
    return out.str();
}

// The loop runs over the expected letters only, so a short map line leaves the remaining cells
// free. A letter beyond the end of the shown line fails, but a '.' there passes.
bool attributeLineMatches(const std::string& expected, const std::string& shown) {
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (expected[i] != '.' && (i >= shown.size() || expected[i] != shown[i])) return false;
    return true;
}

std::string legendText(const Legend& legend) {
    std::ostringstream out;
    out << "legend:";
    for (const auto& [letter, attribute] : legend)
        out << " " << letter << "=" << attribute;
    out << ", ? another attribute, . any";
    return out.str();
}

// The attributes the legend has no letter for, with where each is first.
std::string unknownAttributes(const ScreenImage& image, const Region& region,
                              const Legend& legend) {
    std::ostringstream out;
    // Each unknown number is reported once, at its first cell in reading order.
    std::vector<int> seen;
    for (int r = region.top; r < region.top + region.height; ++r)
        for (int c = region.left; c < region.left + region.width; ++c) {
            const int attribute = attributeAt(image, r, c);
            const bool known = std::any_of(legend.begin(), legend.end(),
                                           [&](const auto& l) { return l.second == attribute; });
            if (known || std::find(seen.begin(), seen.end(), attribute) != seen.end()) continue;
            seen.push_back(attribute);
            out << "  ? is " << attribute << " first at row " << r << ", column " << c << "\n";
        }
    return out.str();
}

} // namespace

Region screenRows(int top, int bottom) {
    // The bottom row is included: rows 5 to 7 give a height of 3.
    return {.top = top, .left = 1, .height = bottom - top + 1, .width = ScreenColumns};
}

std::vector<std::string> pictureOf(const ScreenImage& image, const Region& region) {
    std::vector<std::string> lines;
    for (int r = region.top; r < region.top + region.height; ++r) {
        std::string line;
        for (int c = region.left; c < region.left + region.width; ++c)
            appendUtf8(line, codePage437[characterAt(image, r, c)]);
        lines.push_back(trimmedRight(line));
    }
    return lines;
}

std::vector<std::string> attributeMapOf(const ScreenImage& image, const Region& region,
                                        const Legend& legend) {
    std::vector<std::string> lines;
    for (int r = region.top; r < region.top + region.height; ++r) {
        std::string line;
        for (int c = region.left; c < region.left + region.width; ++c) {
            const int attribute = attributeAt(image, r, c);
            // When two letters share an attribute, the first in the legend is used, so an expected
            // map must use that one.
            const auto found = std::find_if(legend.begin(), legend.end(),
                                            [&](const auto& l) { return l.second == attribute; });
            line += found == legend.end() ? '?' : found->first;
        }
        lines.push_back(line);
    }
    return lines;
}

::testing::AssertionResult looksLike(const ScreenImage& image, const Region& region,
                                     const std::vector<std::string>& text) {
    const std::vector<std::string> shown = pictureOf(image, region);
    std::vector<bool> differs;
    // Only rows present in both are compared here; a different number of rows fails through the
    // size check below. The shown rows are already trimmed, so the expected ones are trimmed to
    // match.
    for (std::size_t i = 0; i < std::min(text.size(), shown.size()); ++i)
        differs.push_back(trimmedRight(text[i]) != shown[i]);
    if (text.size() == shown.size() &&
        std::none_of(differs.begin(), differs.end(), std::identity{}))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the screen's " << describe(region) << " (" << shown.size() << " rows) differ:\n"
           << sideBySide(text, shown, static_cast<std::size_t>(region.width), differs);
}

::testing::AssertionResult looksLike(const ScreenImage& image, const Region& region,
                                     const std::vector<std::string>& text, const Legend& legend,
                                     const std::vector<std::string>& attributes) {
    ::testing::AssertionResult result = looksLike(image, region, text);
    // The attributes are compared even when the text already failed, so one message can report
    // both.
    const std::vector<std::string> shown = attributeMapOf(image, region, legend);
    std::vector<bool> differs;
    for (std::size_t i = 0; i < std::min(attributes.size(), shown.size()); ++i)
        differs.push_back(!attributeLineMatches(attributes[i], shown[i]));
    // Matching attributes pass on the verdict of the text, which may itself be a failure.
    if (attributes.size() == shown.size() &&
        std::none_of(differs.begin(), differs.end(), std::identity{}))
        return result;
    // A success is replaced by a new failure; an existing failure is kept, so its text picture
    // stays ahead of the attribute map.
    if (result) result = ::testing::AssertionFailure();
    return result << "the attributes of " << describe(region) << " differ (" << legendText(legend)
                  << "):\n"
                  << sideBySide(attributes, shown, static_cast<std::size_t>(region.width), differs)
                  << unknownAttributes(image, region, legend);
}

} // namespace brevane::testing
