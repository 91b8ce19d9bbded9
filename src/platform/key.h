#pragma once
#include <array>
#include <cstdint>

namespace brevane {

// A key as the program reads it: an ASCII code, or an extended key, which
// is code 0 followed by the scan code of the key.
struct Key {
    int code = 0;
    int scan = 0;

    bool isExtended() const { return code == 0; }
    friend bool operator==(const Key&, const Key&) = default;
};

namespace keys {
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Backspace = 8;
inline constexpr int CtrlZ = 26;
inline constexpr int CtrlC = 3;
inline constexpr int Tab = 9;

// The PC's scan codes of the keys that have no ASCII code.
inline constexpr int ScanShiftTab = 15;
inline constexpr int ScanF1 = 59;
inline constexpr int ScanF2 = 60;
inline constexpr int ScanF3 = 61;
inline constexpr int ScanF4 = 62;
inline constexpr int ScanF5 = 63;
inline constexpr int ScanF6 = 64;
inline constexpr int ScanF7 = 65;
inline constexpr int ScanF8 = 66;
inline constexpr int ScanF9 = 67;
inline constexpr int ScanF10 = 68;
inline constexpr int ScanHome = 71;
inline constexpr int ScanUp = 72;
inline constexpr int ScanPageUp = 73;
inline constexpr int ScanLeft = 75;
inline constexpr int ScanRight = 77;
inline constexpr int ScanEnd = 79;
inline constexpr int ScanDown = 80;
inline constexpr int ScanPageDown = 81;
inline constexpr int ScanInsert = 82;
inline constexpr int ScanDelete = 83;
inline constexpr int ScanF11 = 133;
inline constexpr int ScanF12 = 134;

// Alt with a letter, by its place in the alphabet (Alt-A first), and Alt
// with a digit: 1 to 9 follow Alt-1, and Alt-0 comes after Alt-9.
inline constexpr std::array<std::uint8_t, 26> ScanAltLetters = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                                36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                                31, 20, 22, 47, 17, 45, 21, 44};
inline constexpr int ScanAlt1 = 120;
inline constexpr int ScanAlt0 = 129;

inline constexpr Key ascii(int c) {
    return Key{c, 0};
}
inline constexpr Key extended(int scan) {
    return Key{0, scan};
}
} // namespace keys

} // namespace brevane
