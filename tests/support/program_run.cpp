/*
 * Runs the whole program on the headless platform in a temporary directory and reads back what it
 * showed. The configuration must be on disk before the Program is built on that directory, so both
 * constructors write it first. run() queues the script and hands over control; the readers then
 * use the live cell model or the screens kept at key waits.
 */
#include "program_run.h"

namespace brevane::testing {

ProgramRun::ProgramRun(const std::string& configurationFile) {
    if (!configurationFile.empty()) directory_.write("MARSGRAM.DAT", configurationFile);
    program_ = std::make_unique<Program>(platform_.platform(), directory_.path());
}

ProgramRun::ProgramRun(const std::string& configurationFile, PrinterPort& printer) {
    if (!configurationFile.empty()) directory_.write("MARSGRAM.DAT", configurationFile);
    const Platform headless = platform_.platform();
    // The other four ports stay headless, so scripts and recorded screens work as usual.
    program_ = std::make_unique<Program>(
        Platform{headless.display, headless.keyboard, headless.clock, headless.speaker, printer},
        directory_.path());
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

const ScreenImage& ProgramRun::screen() const {
    return program_->parts().ui.screen.image();
}

std::string ProgramRun::row(int r) const {
    return textRow(screen(), r);
}

int ProgramRun::attribute(int r, int c) const {
    return attributeAt(screen(), r, c);
}

std::string ProgramRun::rowAtWait(std::size_t n, int r) const {
    // at() throws std::out_of_range when the run had n or fewer waits.
    return textRow(platform_.screensAtKeyWaits().at(n), r);
}

bool ProgramRun::sawText(const std::string& text) const {
    return lastWaitWith(text) != nullptr;
}

const ScreenImage* ProgramRun::lastWaitWith(const std::string& text) const {
    return lastScreenWith(platform_.screensAtKeyWaits(), text);
}

} // namespace brevane::testing
