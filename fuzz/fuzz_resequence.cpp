// Resequencing takes any text: the lines of a received message or whatever
// the editor left. The first two bytes choose the range, the rest are the
// ten lines, one per input line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "editor/resequence.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    int from = data[0] % 12;
    int to = data[1] % 12;
    brevane::Marsgram m;
    int n = 1;
    for (size_t i = 2; i < size && n <= brevane::TextLineCount; ++i) {
        if (data[i] == '\n')
            ++n;
        else
            m.line(n) += static_cast<char>(data[i]);
    }
    brevane::Marsgram before = m;
    bool allFit = true;
    for (int k = 1; k <= brevane::TextLineCount; ++k)
        allFit = allFit && m.line(k).size() <= 70;
    bool fits = brevane::resequenceText(m, from, to);
    // A failure changes nothing; a success from lines that all fitted
    // leaves no line longer than 70 (a longer moved line may stand before).
    for (int k = 1; k <= brevane::TextLineCount; ++k) {
        if (!fits && m.line(k) != before.line(k)) std::abort();
        if (fits && allFit && m.line(k).size() > 70) std::abort();
    }
    return 0;
}
