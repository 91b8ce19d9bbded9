#include "reference_scan.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "text/text_positions.h"

namespace brevane {

namespace {

constexpr auto Units = std::to_array<std::string_view>(
    {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"});
constexpr auto Teens =
    std::to_array<std::string_view>({"TEN", "ELEVEN", "TWELVE", "THIRTEEN", "FOURTEEN", "FIFTEEN",
                                     "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"});
constexpr auto Tens = std::to_array<std::string_view>(
    {"TWENTY", "THIRTY", "FORTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"});
static_assert(Units.size() == 9 && Teens.size() == 10 && Tens.size() == 8);

template <std::size_t N>
bool isOneOf(const std::string& word, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The words of one line, numbered as the word index numbers them.
class LineWords {
  public:
    void build(const std::string& line) {
        line_ = line;
        scratch_.buildWordIndex(line, 1);
    }
    // Words past the index's last row cannot be told apart; the last row
    // takes the rest of the line.
    int count() const { return std::min(scratch_.wordIndex[1][1], WordIndexRows - 1); }
    int blankBefore(int k) const { return k >= 2 && k <= count() ? scratch_.wordIndex[k][1] : 0; }
    // The word without the blanks that follow it.
    std::string word(int k) const {
        if (count() == 1) return text::trimRight(line_);
        if (k == 1) return text::trimRight(text::left(line_, blankBefore(2) - 1));
        if (k >= count()) return text::trimRight(text::mid(line_, blankBefore(k) + 1));
        return text::trimRight(
            text::mid(line_, blankBefore(k) + 1, blankBefore(k + 1) - blankBefore(k) - 1));
    }
    const std::string& text() const { return line_; }

  private:
    std::string line_;
    Marsgram scratch_;
};

// Reads the number after a keyword word by word, across lines.
class NumberReader {
  public:
    NumberReader(const TextLines& lines, int line, int word) : lines_(lines), line_(line) {
        words_.build(lines_[static_cast<std::size_t>(line)]);
        word_ = word;
    }
    // The next word, or false when the text ends first.
    bool next(std::string& word) {
        if (word_ >= words_.count()) {
            int n = line_ + 1;
            while (n <= TextLineCount && lines_[static_cast<std::size_t>(n)].empty())
                ++n;
            if (n > TextLineCount) return false;
            line_ = n;
            words_.build(lines_[static_cast<std::size_t>(n)]);
            word_ = 1;
        } else {
            ++word_;
        }
        word = words_.word(word_);
        return true;
    }
    int line() const { return line_; }
    int word() const { return word_; }
    void backTo(int line, int word) {
        line_ = line;
        words_.build(lines_[static_cast<std::size_t>(line)]);
        word_ = word;
    }

  private:
    const TextLines& lines_;
    LineWords words_;
    int line_;
    int word_ = 0;
};

// The keyword at position p of the line, as "ARL " or "NMAT ", and its
// word number; an empty keyword when the letters there are not a
// keyword of their own.
std::string keywordAt(const LineWords& words, long p, int& wordNumber) {
    const std::string& line = words.text();
    if (p == 1) {
        wordNumber = 1;
        if (words.count() == 1 && (line == "NMAT" || line == "ARL")) return line + " ";
        if (line.starts_with("NMAT ")) return "NMAT ";
        if (line.starts_with("ARL ")) return "ARL ";
        return "";
    }
    int k = 2;
    while (k <= words.count() && words.blankBefore(k) != p - 1)
        ++k;
    if (k > words.count()) return "";
    wordNumber = k;
    bool last = k == words.count();
    if (last && line.ends_with(" NMAT")) return "NMAT ";
    if (last && line.ends_with(" ARL")) return "ARL ";
    if (text::mid(line, p - 1, 6) == " NMAT ") return "NMAT ";
    if (text::mid(line, p - 1, 5) == " ARL ") return "ARL ";
    return "";
}

// The reference whose keyword stands at position p of line n; outcome
// None when it is not a keyword.
ScannedReference referenceAt(const TextLines& lines, int n, long p) {
    ScannedReference found;
    LineWords words;
    words.build(lines[static_cast<std::size_t>(n)]);
    found.fromLine = n;
    found.referenceText = keywordAt(words, p, found.fromWord);
    if (found.referenceText.empty()) return found;
    found.atLineStart = p == 1;

    NumberReader reader(lines, n, found.fromWord);
    std::string word;
    if (!reader.next(word)) {
        found.outcome = ScanOutcome::EndsBeforeNumber;
        return found;
    }
    bool digits = text::at(word, 1) >= '0' && text::at(word, 1) <= '9';
    if (digits || isOneOf(word, Units) || isOneOf(word, Teens)) {
        found.referenceText += word;
    } else if (isOneOf(word, Tens)) {
        found.referenceText += word;
        int line = reader.line(), at = reader.word();
        // A tens word at the very end of the text is a whole number.
        std::string unit;
        if (reader.next(unit) && isOneOf(unit, Units))
            found.referenceText += " " + unit;
        else
            reader.backTo(line, at);
    } else {
        found.outcome = ScanOutcome::Senseless;
        return found;
    }
    found.outcome = ScanOutcome::Found;
    found.toLine = reader.line();
    found.toWord = reader.word();
    return found;
}

} // namespace

ScannedReference scanForReference(const TextLines& lines) {
    for (int n = 1; n <= TextLineCount; ++n) {
        const std::string& line = lines[static_cast<std::size_t>(n)];
        for (auto [keyword, shortest] : {std::pair{"ARL", 3}, std::pair{"NMAT", 5}}) {
            if (line.size() < static_cast<std::size_t>(shortest)) break;
            long p = text::instr(line, keyword);
            if (p == 0) continue;
            ScannedReference found = referenceAt(lines, n, p);
            if (found.outcome != ScanOutcome::None) return found;
        }
    }
    return {};
}

} // namespace brevane
