#include "resequence.h"

#include <algorithm>

#include "text/text_positions.h"

namespace brevane {

namespace {

// The longest first piece of the running text that is stored as a line,
// and how many characters it takes from the running text. The break is at
// the last blank within the first 70 characters, which is dropped (so a
// line broken this way has at most 69 characters). A run without any blank
// there is cut after its 70th character, so no character is lost and no
// line grows past 70; a blank right after the cut is the break and goes.
struct Piece {
    std::string line;
    std::size_t taken;
};

Piece nextPiece(const std::string& running) {
    for (long i = TextLineLength; i >= 1; --i)
        if (text::at(running, i) == ' ')
            return {text::left(running, i - 1), static_cast<std::size_t>(i)};
    std::size_t taken = TextLineLength + (text::at(running, TextLineLength + 1) == ' ' ? 1 : 0);
    return {text::left(running, TextLineLength), taken};
}

std::string joinRange(const Marsgram& m, int from, int to) {
    std::string running;
    for (int i = from; i < to; ++i) {
        running += m.line(i);
        sentenceSpacing(running);
    }
    running += m.line(to);
    return running;
}

// Fills the lines from `from` on with the running text; false when it
// needs more than line 10. `next` is the first line left unfilled.
bool flow(Marsgram& m, std::string running, int from, int& next) {
    next = from;
    while (running.size() > static_cast<std::size_t>(TextLineLength)) {
        Piece piece = nextPiece(running);
        running.erase(0, piece.taken);
        m.line(next) = text::trimRight(piece.line);
        ++next;
        if (next == TextLineCount && running.size() > static_cast<std::size_t>(TextLineLength))
            return false;
        if (next > TextLineCount) return false;
    }
    m.line(next) = text::trimRight(running);
    ++next;
    return true;
}

// Moves the non-empty lines that followed the range up behind it.
bool closeUp(Marsgram& m, int to, int next) {
    for (int i = to + 1; i <= TextLineCount; ++i) {
        const std::string& later = m.resequenceCopy[static_cast<std::size_t>(i)];
        if (later.empty()) continue;
        if (next > TextLineCount) return false;
        m.line(next) = text::trimRight(later);
        ++next;
    }
    return true;
}

} // namespace

void sentenceSpacing(std::string& buffer) {
    if (buffer.empty()) return;
    buffer = text::trimRight(buffer);
    char last = text::at(buffer, static_cast<long>(buffer.size()));
    buffer += (last == '.' || last == '?') ? "  " : " ";
}

bool resequenceText(Marsgram& m, int from, int to) {
    if (from < 1 || from > TextLineCount) return false;
    // A range cannot end before it starts, nor after line 10.
    to = std::clamp(to, from, TextLineCount);
    for (int n = 1; n <= TextLineCount; ++n)
        m.resequenceCopy[static_cast<std::size_t>(n)] = m.line(n);
    std::string running = joinRange(m, from, to);
    for (int n = from; n <= TextLineCount; ++n)
        m.line(n).clear();
    int next = from;
    bool fits = flow(m, running, from, next) && (to == TextLineCount || closeUp(m, to, next));
    if (!fits)
        for (int n = 1; n <= TextLineCount; ++n)
            m.line(n) = m.resequenceCopy[static_cast<std::size_t>(n)];
    return fits;
}

} // namespace brevane
