// MARSGRAM.DAT as the start-up and the setup editor read it. Besides never
// crashing, a record read from any bytes must come back unchanged when it
// is written out and read again, since the setup editor saves what it
// loaded.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "configuration/configuration.h"

namespace {

// The file format cannot carry a double quote in a text field; writing one
// turns it into an apostrophe, so the comparison does the same.
void withoutDoubleQuotes(brevane::Configuration& config) {
    for (std::string* text : {&config.stationCall, &config.operatorName, &config.operatorAddress1,
                              &config.operatorAddress2, &config.operatorCity, &config.operatorState,
                              &config.operatorZip, &config.operatorPhone, &config.timeZone,
                              &config.savedPath, &config.returnAddress1, &config.returnAddress2,
                              &config.returnAddress3, &config.returnAddress4})
        for (char& c : *text)
            if (c == '"') c = '\'';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    brevane::Configuration atStartUp;
    brevane::parseConfiguration(atStartUp, content, brevane::TimeZoneTarget::StartUp);
    (void)brevane::displayPause(atStartUp);

    brevane::Configuration loaded;
    if (!brevane::parseConfiguration(loaded, content, brevane::TimeZoneTarget::SetupEditor))
        return 0;
    withoutDoubleQuotes(loaded);
    brevane::Configuration reloaded;
    const bool complete = brevane::parseConfiguration(reloaded, brevane::configurationLine(loaded),
                                                      brevane::TimeZoneTarget::SetupEditor);
    if (!complete || !(reloaded == loaded)) std::abort();
    return 0;
}
