/*
 * Supplies the usual configuration in two forms, as the bytes of a file in the test tree and as a
 * record filled in by hand.
 */
#include "standard_configuration.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace brevane::testing {

std::filesystem::path standardConfigurationFile() {
    return std::filesystem::path(BREVANE_TESTS_DIR) / "support" / "MARSGRAM.DAT";
}

std::string standardConfigurationLine() {
    std::ifstream in(standardConfigurationFile(), std::ios::binary);
    // Throws because an empty result would make ProgramRun start without a configuration file and
    // hide the cause.
    if (!in) throw std::runtime_error("cannot read " + standardConfigurationFile().string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Nothing is parsed here, so a loaded record can be checked against it independently; a change to
// the file must be repeated in these values.
Configuration standardConfiguration() {
    Configuration c;
    c.stationCall = "NNN0XYZ";
    c.operatorName = "JOHN OPERATOR";
    c.operatorAddress1 = "1 MAIN ST";
    c.operatorAddress2 = "";
    c.operatorCity = "SAN DIEGO";
    c.operatorState = "CA";
    c.operatorZip = "92140";
    c.operatorPhone = "555-1234";
    c.torTimeZone = "PST";
    c.torMode = 1;
    c.savedPath = "";
    c.returnAddress1 = "REGION HQ";
    c.returnAddress2 = "LINE 2";
    c.returnAddress3 = "LINE 3";
    c.returnAddress4 = "";
    c.promptColor = 7;
    c.textColor = 14;
    c.warningWindowColor = 79;
    c.menuWindowColor = 31;
    c.alphaQuestionWindowColor = 47;
    c.numericQuestionWindowColor = 63;
    c.infoWindowColor = 30;
    c.messageDelay = 1;
    return c;
}

} // namespace brevane::testing
