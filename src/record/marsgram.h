#pragma once
#include <array>
#include <string>
#include <string_view>

namespace brevane {

inline constexpr int TextLineCount = 10;
inline constexpr int TextLineLength = 70;
inline constexpr int WordIndexRows = 81;

using TextLines = std::array<std::string, TextLineCount + 1>; // element 0 is the work line

// The one MARSgram being worked on. It is never cleared between keyboard
// MARSgrams: each new one starts with the values of the previous one.
// Where a MARSgram taken from a traffic file came from: the message's
// number (characters 4-10 of its DE line) and date-time group (characters
// 3-16 of its R line), as received, whatever the operator changes in the
// fields afterwards. Both are empty for a MARSgram typed at the keyboard.
struct TrafficOrigin {
    std::string number;
    std::string dtg;
    friend bool operator==(const TrafficOrigin&, const TrafficOrigin&) = default;
};

struct Marsgram {
    std::string dateTimeGroup;
    std::string stationOfOrigin;
    std::string sender;
    std::string placeOfOrigin;
    std::string placeOfOrigin2;
    std::string addresseeName;
    std::string addressLine1;
    std::string timeOfReceipt;
    std::string addressLine2;
    std::string city;
    std::string zip;
    std::string phone;
    // NMAT ONE fields
    std::string ssn;
    std::string platoon;
    std::string company;
    std::string rtbn;
    std::string zipSuffix;
    // Not stored in a saved file: the station log keeps it.
    TrafficOrigin origin;

    TextLines textLines{};
    TextLines savedTextLines{};
    TextLines resequenceCopy{};
    // Rows are word numbers 1-80, columns the line slots 1 and 2: row 1
    // holds the number of words, row k >= 2 the position of the blank
    // right before word k.
    std::array<std::array<int, 3>, WordIndexRows> wordIndex{};

    std::string& workLine() { return textLines[0]; }
    std::string& line(int n) { return textLines.at(static_cast<std::size_t>(n)); }
    const std::string& line(int n) const { return textLines.at(static_cast<std::size_t>(n)); }
    bool isFull() const { return !textLines[TextLineCount].empty(); }

    void clearText();
    // Puts the work line into the first empty line; false when line 10 is in use.
    bool placeWorkLine();
    void loadWorkLine(int n);
    void storeWorkLine(int n);
    void backupText();
    void restoreText();
    void buildWordIndex(std::string_view line, int column);
    void clearWordIndex();
};

} // namespace brevane
