#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace brevane {

// The station's settings, kept in MARSGRAM.DAT as one line of 23 fields.
struct Configuration {
    std::string stationCall;
    std::string operatorName;
    std::string operatorAddress1;
    std::string operatorAddress2;
    std::string operatorCity;
    std::string operatorState;
    std::string operatorZip;
    std::string operatorPhone;
    std::string timeZone;    // field 9 as the setup editor shows and writes it
    std::string torTimeZone; // field 9 as loaded at start-up, used for the time of receipt
    int torMode = 0;
    std::string savedPath;
    std::string returnAddress1;
    std::string returnAddress2;
    std::string returnAddress3;
    std::string returnAddress4;
    int promptColor = 7;
    int textColor = 7;
    int warningWindowColor = 7;
    int menuWindowColor = 7;
    int alphaQuestionWindowColor = 7;
    int numericQuestionWindowColor = 7;
    int infoWindowColor = 7;
    int messageDelay = 5;

    bool operator==(const Configuration&) const = default;
};

inline constexpr const char* ConfigurationFileName = "MARSGRAM.DAT";
// What the setup puts in a text field that holds nothing yet.
inline constexpr const char* BlankText = "<BLANK>";
inline constexpr int ConfigurationFieldCount = 23;

// The colours the setup offers: foregrounds of prompts and text (16 to 31
// blink), and whole attributes of the five kinds of window.
inline constexpr int HighestForegroundColour = 31;
inline constexpr int HighestWindowColour = 255;
// What a colour outside those ranges is taken as: light grey on black.
inline constexpr int DefaultColour = 7;

// Where field 9 goes when the file is loaded.
enum class TimeZoneTarget { StartUp, SetupEditor };

// Reads the 23 fields of MARSGRAM.DAT's content into the record. Fields
// read before the content ends keep their new values; the rest keep what
// they held. A colour outside the setup's range (a damaged file) is taken
// as the default, so no window is drawn black on black. False when the
// content ends before the 23rd field.
bool parseConfiguration(Configuration& config, std::string_view content, TimeZoneTarget target);

// Reads MARSGRAM.DAT from the directory into the record. Fields read before
// a failure keep their new values; the rest keep what they held. False when
// the file is missing, unreadable, empty or ends before the 23rd field.
bool loadConfiguration(Configuration& config, const std::filesystem::path& directory,
                       TimeZoneTarget target);
// The same, returning 0, the error number of the failed open, or
// files::ReadPastEnd when it ends before its 23rd field.
int readConfigurationFile(Configuration& config, const std::filesystem::path& directory,
                          TimeZoneTarget target);

// The one line of MARSGRAM.DAT that holds the record (field 9 from
// timeZone), without its line end.
std::string configurationLine(const Configuration& config);

// Writes the whole record as MARSGRAM.DAT through a temporary file, so a
// failed write leaves the old file whole. False when the write failed.
bool saveConfiguration(const Configuration& config, const std::filesystem::path& directory);
// The same, returning 0 or the error number of the failed write.
int writeConfigurationFile(const Configuration& config, const std::filesystem::path& directory);

// Writes MARSGRAM.DAT as an empty file (the setup does so only when it is
// missing). False when that failed.
bool createEmptyConfigurationFile(const std::filesystem::path& directory);

// Empty texts become "<BLANK>"; torMode, promptColor and textColor of 0
// become 1, 7 and 7; messageDelay 0 becomes 5. Window colours stay.
void applySetupDefaults(Configuration& config);

// The colour, or the default when it is outside 1..highest.
int colourInRange(int colour, int highest);

// The display pause as the program uses it: a damaged file can hold any
// number, so it is kept within 0 to 30 seconds.
int displayPause(const Configuration& config);

} // namespace brevane
