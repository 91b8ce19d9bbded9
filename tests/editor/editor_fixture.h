#pragma once
#include <string>

#include "editor/text_editor.h"
#include "message/message_fixture.h"
#include "message/text_window.h"
#include "support/program_run.h"
#include "support/seen_screens.h"
#include "text_lines.h"

namespace brevane::testing {

// The editor on the headless screen, with its text window and record.
struct EditorFixture : MessageFixture {
    TextWindow textWindow{ui, state, config, marsgram};
    TextEditor editor{ui, state, marsgram, textWindow};

    // Runs the editor on the script; true when it was still waiting for a
    // key when the script ran out.
    bool edit(std::string_view script) {
        return run(script, [&] { editor.runEditor(); });
    }

    // The last screen at a wait for a key that showed the text.
    const ScreenImage* screenWith(const std::string& text) const {
        return lastScreenWith(headless.screensAtKeyWaits(), text);
    }
};

} // namespace brevane::testing
