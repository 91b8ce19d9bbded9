#pragma once
#include "cell_screen.h"
#include "configuration/configuration.h"
#include "console.h"
#include "field_input.h"
#include "menus.h"
#include "message_windows.h"
#include "platform/interfaces.h"
#include "scroll_list.h"
#include "shared_state.h"
#include "window_stack.h"

namespace brevane {

// The screen layer of one program: the cell model and everything that
// talks to the operator through it.
struct Ui {
    Ui(Platform& platform, SharedState& state, const Configuration& config)
        : console(screen, platform), windows(screen, console),
          messages(console, windows, state, config, platform.speaker),
          input(console, windows, messages, state, config),
          menus(console, windows, screen, messages, state, config),
          list(screen, console, windows, config, platform.speaker) {}

    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    CellScreen screen;
    Console console;
    WindowStack windows;
    MessageWindows messages;
    FieldInput input;
    Menus menus;
    ScrollList list;
};

} // namespace brevane
