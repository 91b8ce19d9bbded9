#pragma once
#include <string>

#include "editor/text_editor.h"
#include "message/message_fixture.h"
#include "message/text_window.h"
#include "support/program_run.h"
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
        const auto& images = headless.screensAtKeyWaits();
        for (auto it = images.rbegin(); it != images.rend(); ++it)
            for (int r = 1; r <= ScreenRows; ++r)
                if (textRow(*it, r).find(text) != std::string::npos) return &*it;
        return nullptr;
    }

    // True when a pause (a warning or information) showed the text.
    bool showedDuringPause(const std::string& text) const {
        for (const ScreenImage& image : headless.screensAtPauses())
            for (int r = 1; r <= ScreenRows; ++r)
                if (textRow(image, r).find(text) != std::string::npos) return true;
        return false;
    }
};

} // namespace brevane::testing
