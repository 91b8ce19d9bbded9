/*
 * Reads and writes MARSGRAM.DAT, the one-line settings file, from a single table of member
 * pointers in file order. Loading, writing and filling in the setup defaults all loop over that
 * table, so the field order stands in one place. Reading goes from the whole file through
 * parseConfiguration to one field at a time; writing turns each field into text and joins them.
 * Two time zone members share field 9: start-up loads torTimeZone, while the setup editor loads
 * timeZone, which is the one written back.
 */
#include "configuration.h"

#include <algorithm>
#include <array>
#include <variant>
#include <vector>

#include "files/file_errors.h"
#include "files/quoted_fields.h"
#include "files/text_file.h"

namespace brevane {
namespace {

using TextField = std::string Configuration::*;
using NumberField = int Configuration::*;
using Field = std::variant<TextField, NumberField>;

// The fields in file order; field 9 is the time zone, whose copy depends on
// who reads the file.
std::array<Field, ConfigurationFieldCount> fieldsInFileOrder(TextField timeZone) {
    // The order here is the file format: moving an entry would make existing files load into the
    // wrong members. An entry's type also decides whether its field is read as text or as an
    // integer.
    return {&Configuration::stationCall,
            &Configuration::operatorName,
            &Configuration::operatorAddress1,
            &Configuration::operatorAddress2,
            &Configuration::operatorCity,
            &Configuration::operatorState,
            &Configuration::operatorZip,
            &Configuration::operatorPhone,
            timeZone,
            &Configuration::torMode,
            &Configuration::savedPath,
            &Configuration::returnAddress1,
            &Configuration::returnAddress2,
            &Configuration::returnAddress3,
            &Configuration::returnAddress4,
            &Configuration::promptColor,
            &Configuration::textColor,
            &Configuration::warningWindowColor,
            &Configuration::menuWindowColor,
            &Configuration::alphaQuestionWindowColor,
            &Configuration::numericQuestionWindowColor,
            &Configuration::infoWindowColor,
            &Configuration::messageDelay};
}

std::filesystem::path configurationFile(const std::filesystem::path& directory) {
    return files::resolveName(directory, ConfigurationFileName);
}

// The variant holds a pointer to a member, so config.**text takes out that pointer and then
// applies it to this record.
bool readField(files::FieldReader& reader, Configuration& config, const Field& field) {
    if (const auto* text = std::get_if<TextField>(&field)) return reader.readText(config.**text);
    return reader.readInteger(config.*std::get<NumberField>(field));
}

// Texts are quoted and numbers left bare, to match the readText and readInteger calls in
// readField.
std::string writtenField(const Configuration& config, const Field& field) {
    if (const auto* text = std::get_if<TextField>(&field)) return files::quoted(config.**text);
    return std::to_string(config.*std::get<NumberField>(field));
}

void keepColoursInRange(Configuration& config) {
    for (int* colour : {&config.promptColor, &config.textColor})
        *colour = colourInRange(*colour, HighestForegroundColour);
    // The two limits differ: 112 stays as a window colour but would become 7 as a text colour.
    for (int* colour :
         {&config.warningWindowColor, &config.menuWindowColor, &config.alphaQuestionWindowColor,
          &config.numericQuestionWindowColor, &config.infoWindowColor})
        *colour = colourInRange(*colour, HighestWindowColour);
}

} // namespace

bool parseConfiguration(Configuration& config, std::string_view content, TimeZoneTarget target) {
    // Only the chosen member receives field 9; the other one keeps what it held.
    const TextField timeZone =
        target == TimeZoneTarget::StartUp ? &Configuration::torTimeZone : &Configuration::timeZone;
    files::FieldReader reader(content);
    bool whole = true;
    // Fields are known only by their position, so the first one that fails ends the loop.
    for (const Field& field : fieldsInFileOrder(timeZone))
        if (!(whole = readField(reader, config, field))) break;
    // Runs after a short read too, since a colour out of range may have come in before the content
    // ended.
    keepColoursInRange(config);
    return whole;
}

bool loadConfiguration(Configuration& config, const std::filesystem::path& directory,
                       TimeZoneTarget target) {
    return readConfigurationFile(config, directory, target) == files::NoError;
}

int readConfigurationFile(Configuration& config, const std::filesystem::path& directory,
                          TimeZoneTarget target) {
    std::string content;
    const int opened = files::readWholeFile(configurationFile(directory), content);
    // A failed open returns before any parsing, so the whole record stays as it was, colours
    // included.
    if (opened != files::NoError) return opened;
    return parseConfiguration(config, content, target) ? files::NoError : files::ReadPastEnd;
}

std::string configurationLine(const Configuration& config) {
    std::vector<std::string> fields;
    // Field 9 comes from timeZone even if the record was loaded for start-up; the value read into
    // torTimeZone is not written.
    for (const Field& field : fieldsInFileOrder(&Configuration::timeZone))
        fields.push_back(writtenField(config, field));
    return files::joinFields(fields);
}

int writeConfigurationFile(const Configuration& config, const std::filesystem::path& directory) {
    return files::writeWholeFile(configurationFile(directory), {configurationLine(config)});
}

bool saveConfiguration(const Configuration& config, const std::filesystem::path& directory) {
    return writeConfigurationFile(config, directory) == files::NoError;
}

bool createEmptyConfigurationFile(const std::filesystem::path& directory) {
    return files::writeWholeFile(configurationFile(directory), {}) == files::NoError;
}

void applySetupDefaults(Configuration& config) {
    for (const Field& field : fieldsInFileOrder(&Configuration::timeZone)) {
        if (const auto* text = std::get_if<TextField>(&field))
            if ((config.**text).empty()) config.** text = BlankText;
    }
    // Only an exact 0 counts as not set. A negative messageDelay passes through here and is
    // limited later by displayPause.
    if (config.torMode == 0) config.torMode = 1;
    if (config.promptColor == 0) config.promptColor = 7;
    if (config.textColor == 0) config.textColor = 7;
    if (config.messageDelay == 0) config.messageDelay = 5;
}

int colourInRange(int colour, int highest) {
    // Both ends belong to the range: with highest 31, the values 1 and 31 stay, while 0 and 32
    // become 7.
    return colour >= 1 && colour <= highest ? colour : DefaultColour;
}

int displayPause(const Configuration& config) {
    // Limits the result, not the stored setting: 45 gives 30 and -3 gives 0.
    return std::clamp(config.messageDelay, 0, 30);
}

} // namespace brevane
