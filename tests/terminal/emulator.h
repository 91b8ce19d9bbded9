#pragma once
#include <cstdint>
#include <string_view>

struct VTerm;
struct VTermScreen;

namespace brevane {

// A terminal emulator (libvterm, the one inside a widely used editor) fed
// the bytes the program writes, so a test reads the cells a real terminal
// would show.
class Emulator {
  public:
    // The colours the emulator's user chose for text without colours of its own.
    enum class Theme { Dark, Light };
    struct Shown {
        char32_t character = ' ';
        int foreground = -1, background = -1; // colour numbers, -1 for the default
        std::uint32_t foregroundRgb = 0, backgroundRgb = 0;
        bool bold = false, blink = false, reverse = false;
    };

    Emulator(int rows, int columns, bool utf8, Theme theme);
    ~Emulator();
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    void feed(std::string_view bytes);
    void resize(int rows, int columns);
    // 0-based, as the emulator counts.
    Shown cell(int row, int column) const;
    int cursorRow() const;
    int cursorColumn() const;
    bool cursorVisible() const { return cursorVisible_; }
    // How many times the screen scrolled up a line.
    int scrolls() const { return scrolls_; }

  private:
    static int setProperty(int property, void* value, void* user);
    static int pushLine(int columns, const void* cells, void* user);

    VTerm* terminal_;
    VTermScreen* screen_;
    bool cursorVisible_ = true;
    int scrolls_ = 0;
};

} // namespace brevane
