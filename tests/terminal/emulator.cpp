/*
 * Feeds terminal output into libvterm and reads back the screen a user would see. Bytes go in
 * through feed(); libvterm updates its cells and calls back into the object for cursor visibility
 * and lines scrolled off, while cell() and the cursor readers query its current state on demand.
 */
#include "emulator.h"

#include <vterm.h>

namespace brevane {

namespace {

// The default is tested first because the constructor sets the default colours as RGB, which would
// otherwise come out as -2.
int colourNumber(const VTermColor& colour, bool foreground) {
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour))
        return -1;
    if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
    return -2; // a colour given as RGB, which the program never sends
}

// The colour is taken by value since the conversion overwrites it in place. The result is packed
// as 0xRRGGBB, so white is 0xFFFFFF.
std::uint32_t rgbOf(const VTermScreen* screen, VTermColor colour) {
    vterm_screen_convert_color_to_rgb(screen, &colour);
    return (std::uint32_t{colour.rgb.red} << 16) | (std::uint32_t{colour.rgb.green} << 8) |
           colour.rgb.blue;
}

} // namespace

Emulator::Emulator(int rows, int columns, bool utf8, Theme theme)
    : terminal_(vterm_new(rows, columns)), screen_(vterm_obtain_screen(terminal_)) {
    vterm_set_utf8(terminal_, utf8 ? 1 : 0);
    VTermColor black, white;
    vterm_color_rgb(&black, 0, 0, 0);
    vterm_color_rgb(&white, 255, 255, 255);
    if (theme == Theme::Dark)
        vterm_state_set_default_colors(vterm_obtain_state(terminal_), &white, &black);
    else
        vterm_state_set_default_colors(vterm_obtain_state(terminal_), &black, &white);
    // The table is static because libvterm keeps the pointer to it and does not copy it. The
    // lambdas capture nothing and so convert to plain function pointers; the object arrives as the
    // user pointer.
    static const VTermScreenCallbacks callbacks = [] {
        VTermScreenCallbacks set{};
        set.settermprop = [](VTermProp property, VTermValue* value, void* user) {
            return setProperty(property, value, user);
        };
        set.sb_pushline = [](int width, const VTermScreenCell* cells, void* user) {
            return pushLine(width, cells, user);
        };
        return set;
    }();
    // libvterm holds this address from here on, so the object must stay where it was built.
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_screen_enable_altscreen(screen_, 1);
    // The reset comes after the callbacks are set, so the initial cursor visibility is reported to
    // setProperty.
    vterm_screen_reset(screen_, 1);
}

Emulator::~Emulator() {
    vterm_free(terminal_);
}

int Emulator::setProperty(int property, void* value, void* user) {
    if (property == VTERM_PROP_CURSORVISIBLE)
        static_cast<Emulator*>(user)->cursorVisible_ = static_cast<VTermValue*>(value)->boolean;
    return 1;
}

int Emulator::pushLine(int, const void*, void* user) {
    ++static_cast<Emulator*>(user)->scrolls_;
    return 1;
}

void Emulator::feed(std::string_view bytes) {
    vterm_input_write(terminal_, bytes.data(), bytes.size());
}

void Emulator::resize(int rows, int columns) {
    // The count starts again here, so scrolls from before a resize are no longer in it.
    vterm_set_size(terminal_, rows, columns);
    // Lines a shrinking screen gives up are not scrolled off by the program.
    scrolls_ = 0;
}

// Rows and columns count from 0 here, unlike the 1-based screen grid.
Emulator::Shown Emulator::cell(int row, int column) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
    Shown shown;
    // A cell never written holds 0 and is shown as a blank; of a character with combining marks
    // only the base is kept.
    shown.character = cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
    shown.foreground = colourNumber(cell.fg, true);
    shown.background = colourNumber(cell.bg, false);
    shown.foregroundRgb = rgbOf(screen_, cell.fg);
    shown.backgroundRgb = rgbOf(screen_, cell.bg);
    shown.bold = cell.attrs.bold != 0;
    shown.blink = cell.attrs.blink != 0;
    shown.reverse = cell.attrs.reverse != 0;
    return shown;
}

int Emulator::cursorRow() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &position);
    return position.row;
}

int Emulator::cursorColumn() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &position);
    return position.col;
}

} // namespace brevane
