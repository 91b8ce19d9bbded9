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
        std::replace(line.begin(), line.end(), '"', '\'');
        return true;
    }
    bool failed() const { return source_.failed(); }
    bool ended() const { return ended_; }

  private:
    LineSource& source_;
    bool ended_ = false;
};

bool startsWith(std::string_view line, std::string_view start) {
    return line.substr(0, start.size()) == start;
}

// By number: the R line is looked for from the DE line on; a line that
// opens the text or ends the message gives up.
void readMessageDtg(MessageLines& lines, std::string_view deLine, Marsgram& m, Warnings& warnings) {
    std::string line(deLine);
    for (;;) {
        if (startsWith(line, "UN") || startsWith(line, "BT") || startsWith(line, "NN")) {
            warnings.push_back("Unable to find Date-Time-Group.  Continuing...");
            return;
        }
        if (!lines.next(line)) {
            if (!lines.failed())
                warnings.push_back("Traffic file ends before the Date-Time-Group.  Continuing...");
            return;
        }
        if (startsWith(line, "R ")) {
            m.dateTimeGroup = text::mid(line, 3);
            if (!isValidDateTimeGroup(m.dateTimeGroup)) warnings.push_back("Bad DATE-TIME GROUP!");
            return;
        }
    }
}

// Up to 10 lines, the last of them "UNCLAS"; false when no text follows.
bool readHeaderLines(MessageLines& lines, HeaderLines& header, Warnings& warnings) {
    header = {};
    // The end of the file is reported once, where it was met.
    const bool endedBefore = lines.ended();
    for (int k = 1; k <= HeaderLineCount; ++k) {
        std::string& entry = header[static_cast<std::size_t>(k)];
        if (!lines.next(entry)) {
            if (!lines.failed() && !endedBefore)
                warnings.push_back("Traffic file ends before UNCLAS; enter text manually!");
            return false;
        }
        if (entry == "UNCLAS") return true;
    }
    warnings.push_back("Unable to find UNCLAS in message; enter text manually!");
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

HeaderOutcome parseMessageHeader(LineSource& source, std::string_view matchedLine, bool byNumber,
                                 Marsgram& m) {
    HeaderOutcome outcome;
    MessageLines lines(source);
    if (byNumber) readMessageDtg(lines, matchedLine, m, outcome.warnings);
    HeaderLines header;
    if (!lines.failed()) outcome.textFollows = readHeaderLines(lines, header, outcome.warnings);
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
