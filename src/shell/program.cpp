#include "program.h"

#include "program_parts.h"

namespace brevane {

Program::Parts::Parts(Platform p, std::filesystem::path directory)
    : platform(p), dataDirectory(std::move(directory)), ui(platform, state, config),
      printerDefinitionFile(printerDefinition, dataDirectory, state, ui.messages),
      printerPort(platform.printer), printerChannel(printerPort),
      stationLog(dataDirectory, config, platform.clock, ui.messages),
      saved(ui, state, config, marsgram, dataDirectory, stationLog),
      printMenu(ui, state, config, marsgram, printerDefinitionFile, printerChannel, dataDirectory,
                stationLog),
      timeOfReceipt(platform.clock, ui.input, state, config),
      textWindow(ui, state, config, marsgram), editor(ui, state, marsgram, textWindow),
      numberedTexts(ui, state, marsgram, textWindow, editor),
      functionKeys(ui, state, marsgram, platform.speaker),
      fieldSteps(ui, state, config, marsgram, timeOfReceipt, functionKeys),
      finishing(state, marsgram, textWindow, editor, numberedTexts, printMenu, saved),
      reviewLoop(ui, state, marsgram, fieldSteps, finishing),
      keyboardRun(ui, state, marsgram, textWindow, fieldSteps, reviewLoop, finishing),
      startUp(ui, state, config, dataDirectory), fileRun(ui, state, marsgram, dataDirectory),
      setup(ui, state, config, dataDirectory), stationLogScreen(ui, stationLog),
      mainMenu(ui, state, keyboardRun, saved, reviewLoop,
               {fileRun, marsgram, timeOfReceipt, config}, printMenu, setup, stationLogScreen) {}

Program::Program(Platform platform, std::filesystem::path dataDirectory)
    : parts_(std::make_unique<Parts>(platform, std::move(dataDirectory))) {
    // F1 and F2 are looked at in every wait for a key; the field steps arm
    // them once the phone number is in.
    FunctionKeys& functionKeys = parts_->functionKeys;
    parts_->ui.console.setKeyHook(
        [&functionKeys](const Key& key) { return functionKeys.take(key); });
    StationLog& log = parts_->stationLog;
    parts_->fileRun.setHandledBefore(
        [&log](const TrafficOrigin& origin) { return handledBeforeText(log.index(), origin); });
    parts_->fileRun.setMessageMarks([&log](const std::string& number, const std::string& dtg) {
        return log.index().mark({number, dtg});
    });
}

Program::~Program() = default;

Program::Parts& Program::parts() {
    return *parts_;
}

void Program::run() {
    // Without the configuration the main setup follows the warning, and the
    // main menu opens after it; the title is not shown on that road.
    if (!parts_->startUp.run()) parts_->setup.runSetup();
    parts_->mainMenu.loop();
}

} // namespace brevane
