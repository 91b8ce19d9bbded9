#pragma once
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

inline constexpr int ScanUp = 72;
inline constexpr int ScanDown = 80;
inline constexpr int ScanLeft = 75;
inline constexpr int ScanRight = 77;
inline constexpr int ScanF1 = 59;
inline constexpr int ScanF2 = 60;

inline constexpr Key ascii(int c) {
    return Key{c, 0};
}
inline constexpr Key extended(int scan) {
    return Key{0, scan};
}
} // namespace keys

} // namespace brevane
