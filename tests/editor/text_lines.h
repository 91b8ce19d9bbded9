#pragma once
#include <string>
#include <vector>

#include "record/marsgram.h"

namespace brevane::testing {

// Lines 1.. of a text, the rest empty; ten lines in all.
using Lines = std::vector<std::string>;

inline void setLines(Marsgram& m, const Lines& lines) {
    m.clearText();
    for (std::size_t i = 0; i < lines.size() && i < TextLineCount; ++i)
        m.line(static_cast<int>(i + 1)) = lines[i];
}

inline Marsgram withLines(const Lines& lines) {
    Marsgram m;
    setLines(m, lines);
    return m;
}

// All ten lines, so a test sees every line that changed.
inline Lines linesOf(const Marsgram& m) {
    Lines out;
    for (int n = 1; n <= TextLineCount; ++n)
        out.push_back(m.line(n));
    return out;
}

// The lines given, padded with empty lines to ten.
inline Lines tenLines(Lines lines) {
    lines.resize(TextLineCount);
    return lines;
}

} // namespace brevane::testing
