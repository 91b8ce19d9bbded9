#include "header_parser.h"

#include <algorithm>

#include "message/date_time_group.h"
#include "text/text_positions.h"

namespace brevane {

namespace {

// The lines of one message as the parser sees them. A double quote cannot
// be stored in a field of the saved files, so it becomes an apostrophe as
// the line is read. Once the lines have ended, every further read fails.
class MessageLines {
  public:
    explicit MessageLines(LineSource& source) : source_(source) {}

    bool next(std::string& line) {
        line.clear();
        if (ended_) return false;
        if (!source_.readLine(line)) {
            line.clear();
            ended_ = true;
            return false;
        }
        last_ = line;
        std::replace(line.begin(), line.end(), '"', '\'');
        return true;
    }
    // The line just read goes back as it was in the file, for the search.
    void putBack() { source_.putBack(last_); }
    bool failed() const { return source_.failed(); }
    bool ended() const { return ended_; }

  private:
    LineSource& source_;
    std::string last_;
    bool ended_ = false;
};

bool startsWith(std::string_view line, std::string_view start) {
    return line.substr(0, start.size()) == start;
}

// The next message's DE line, or the end of this one: a header is never
// read past either.
bool endsMessage(std::string_view line) {
    return startsWith(line, "DE ") || line == "NNNN";
}

enum class DtgSearch {
    Found,
    // A line that opens the text or ends the message came first; the
    // header goes on from the lines read.
    GaveUp,
    // The message, or the file, ended first; nothing more is read.
    Ended,
};

// By number: the R line is looked for from the DE line on; a line that
// opens the text or ends the message gives up. The lines read on the way
// are kept: without an R line they are the first of the header.
DtgSearch readMessageDtg(MessageLines& lines, Marsgram& m, std::vector<std::string>& passed,
                         Warnings& warnings) {
    std::string line;
    for (;;) {
        if (!lines.next(line)) {
            if (!lines.failed())
                warnings.push_back("Traffic file ends before the Date-Time-Group.  Continuing...");
            return DtgSearch::Ended;
        }
        const DtgLine kind = dtgLineKind(line);
        if (kind == DtgLine::RLine) {
            m.dateTimeGroup = text::mid(line, 3);
            if (!isValidDateTimeGroup(m.dateTimeGroup)) warnings.push_back("Bad DATE-TIME GROUP!");
            return DtgSearch::Found;
        }
        if (kind != DtgLine::Other) {
            warnings.push_back("Unable to find Date-Time-Group.  Continuing...");
            if (startsWith(line, "DE ")) lines.putBack();
            if (kind == DtgLine::EndsMessage) return DtgSearch::Ended;
            passed.push_back(line);
            return DtgSearch::GaveUp;
        }
        passed.push_back(line);
    }
}

// Up to 10 lines, the last of them "UNCLAS": first the lines already read
// (when no R line was found), then more from the file unless the message
// has ended. False when no text follows.
bool readHeaderLines(MessageLines& lines, const std::vector<std::string>& first, bool readOn,
                     HeaderLines& header, Warnings& warnings) {
    constexpr const char* NoUnclas = "Unable to find UNCLAS in message; enter text manually!";
    header = {};
    int k = 0;
    for (const std::string& line : first) {
        if (k == HeaderLineCount) break;
        header[static_cast<std::size_t>(++k)] = line;
        if (line == "UNCLAS") return true;
    }
    // The end of the file is reported once, where it was met.
    const bool endedBefore = lines.ended();
    while (readOn && k < HeaderLineCount) {
        std::string entry;
        if (!lines.next(entry)) {
            if (!lines.failed() && !endedBefore)
                warnings.push_back("Traffic file ends before UNCLAS; enter text manually!");
            return false;
        }
        if (endsMessage(entry)) {
            if (startsWith(entry, "DE ")) lines.putBack();
            break;
        }
        header[static_cast<std::size_t>(++k)] = entry;
        if (entry == "UNCLAS") return true;
    }
    // A file that ended has been reported where it ended.
    if (!lines.failed() && !lines.ended()) warnings.push_back(NoUnclas);
    return false;
}

// Adds the work line to the text; false, with the warning, when the text is full.
bool addTextLine(Marsgram& m, Warnings& warnings) {
    if (m.placeWorkLine()) return true;
    warnings.push_back("Message is too large!  Re-enter...");
    warnings.push_back("Message too long or BT or NNNN not found.  Edit manually.");
    return false;
}

// The last blank within the first 70 characters, where a longer line is
// split; 0 when there is none.
long splitPosition(std::string_view line) {
    for (long p = TextLineLength; p >= 1; --p)
        if (text::at(line, p) == ' ') return p;
    return 0;
}

} // namespace

DtgLine dtgLineKind(std::string_view line) {
    if (startsWith(line, "R ")) return DtgLine::RLine;
    if (endsMessage(line)) return DtgLine::EndsMessage;
    if (startsWith(line, "UN") || startsWith(line, "BT") || startsWith(line, "NN"))
        return DtgLine::GivesUp;
    return DtgLine::Other;
}

HeaderOutcome parseMessageHeader(LineSource& source, bool byNumber, Marsgram& m) {
    HeaderOutcome outcome;
    MessageLines lines(source);
    std::vector<std::string> passed;
    const DtgSearch dtg =
        byNumber ? readMessageDtg(lines, m, passed, outcome.warnings) : DtgSearch::Found;
    HeaderLines header;
    if (!lines.failed()) {
        const bool readOn = dtg != DtgSearch::Ended;
        outcome.textFollows = readHeaderLines(lines, passed, readOn, header, outcome.warnings);
    }
    if (lines.failed()) {
        outcome.readFailed = true;
        outcome.textFollows = false;
        return outcome;
    }
    parseFromLine(header, m, outcome.warnings);
    parseToBlock(header, m, outcome.warnings);
    return outcome;
}

Warnings readMessageText(LineSource& source, Marsgram& m) {
    Warnings warnings;
    MessageLines lines(source);
    std::string& work = m.workLine();
    for (;;) {
        if (!lines.next(work)) {
            warnings.push_back("Traffic file ends before BT or NNNN.  Edit manually.");
            return warnings;
        }
        if (work == "BT" || work == "NNNN") return warnings;
        if (static_cast<long>(work.size()) > TextLineLength) {
            // Without a blank the line is cut after character 70, losing nothing.
            long p = splitPosition(work);
            std::string rest = p > 0 ? text::mid(work, p + 1) : text::mid(work, TextLineLength + 1);
            work = p > 0 ? text::left(work, p - 1) : text::left(work, TextLineLength);
            if (!addTextLine(m, warnings)) return warnings;
            work = rest;
        }
        if (!addTextLine(m, warnings)) return warnings;
    }
}

} // namespace brevane
