#include "program_run.h"

namespace brevane::testing {

ProgramRun::ProgramRun(const std::string& configurationFile) {
    if (!configurationFile.empty()) directory_.write("MARSGRAM.DAT", configurationFile);
    program_ = std::make_unique<Program>(platform_.platform(), directory_.path());
}

bool ProgramRun::run(const std::string& script) {
    platform_.type(script);
    try {
        program_->run();
        return true;
    } catch (const ScriptEnded&) {
        return false;
    }
}

std::string rowOf(const ScreenImage& image, int r) {
    std::string out;
    for (const Cell& cell : image.cells.at(static_cast<std::size_t>(r - 1)))
        out += static_cast<char>(cell.character);
    return out;
}

std::string ProgramRun::row(int r) const {
    return rowOf(program_->parts().ui.screen.image(), r);
}

int ProgramRun::attribute(int r, int c) const {
    return program_->parts().ui.screen.cell(r, c).attribute;
}

std::string ProgramRun::rowAtWait(std::size_t n, int r) const {
    return rowOf(platform_.screensAtKeyWaits().at(n), r);
}

bool ProgramRun::sawText(const std::string& text) const {
    for (const ScreenImage& image : platform_.screensAtKeyWaits())
        for (int r = 1; r <= ScreenRows; ++r)
            if (rowOf(image, r).find(text) != std::string::npos) return true;
    return false;
}

} // namespace brevane::testing
