/*
 * Turns the MARSgram into one line of 22 quoted fields and back. One table of member pointers
 * drives both directions, so a field is written and read at the same position. Reading takes two
 * steps: readSavedFields fills an array and gives a count, and applySavedFields is for an array
 * the caller has found complete.
 */
#include "saved_record.h"

#include "files/quoted_fields.h"
#include "files/text_file.h"

namespace brevane {

namespace {
// The order here is the file format: moving an entry would put the fields of existing files into
// the wrong members.
constexpr auto HeadingFields = std::to_array<std::string Marsgram::*>({
    &Marsgram::dateTimeGroup,
    &Marsgram::timeOfReceipt,
    &Marsgram::sender,
    &Marsgram::placeOfOrigin,
    &Marsgram::placeOfOrigin2,
    &Marsgram::stationOfOrigin,
    &Marsgram::addresseeName,
    &Marsgram::addressLine1,
    &Marsgram::addressLine2,
    &Marsgram::city,
    &Marsgram::zip,
    &Marsgram::phone,
});
static_assert(HeadingFields.size() + TextLineCount == SavedFieldCount);
// The station log picks the addressee out of the fields by this position, so a reordered table
// must not compile unnoticed.
static_assert(HeadingFields[SavedAddresseeField] == &Marsgram::addresseeName);
} // namespace

SavedFields savedFieldsOf(const Marsgram& marsgram) {
    SavedFields fields;
    std::size_t i = 0;
    for (auto field : HeadingFields)
        fields[i++] = marsgram.*field;
    for (int n = 1; n <= TextLineCount; ++n)
        fields[i++] = marsgram.line(n);
    return fields;
}

std::string savedRecordLine(const Marsgram& marsgram) {
    std::vector<std::string> fields;
    for (const std::string& field : savedFieldsOf(marsgram))
        fields.push_back(files::quoted(field));
    return files::joinFields(fields);
}

int readSavedFields(std::string_view content, SavedFields& fields) {
    files::FieldReader reader(content);
    int count = 0;
    // The count is tested first, so the index never goes past 21.
    while (count < SavedFieldCount && reader.readText(fields[static_cast<std::size_t>(count)]))
        ++count;
    return count;
}

void applySavedFields(const SavedFields& fields, Marsgram& marsgram) {
    std::size_t i = 0;
    for (auto field : HeadingFields)
        marsgram.*field = fields[i++];
    for (int n = 1; n <= TextLineCount; ++n)
        marsgram.line(n) = fields[i++];
}

bool isBlankRecordLine(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::vector<std::string> printFileRecords(const std::string& content) {
    std::vector<std::string> records;
    for (std::string& line : files::splitLines(content))
        if (!isBlankRecordLine(line)) records.push_back(std::move(line));
    return records;
}

} // namespace brevane
