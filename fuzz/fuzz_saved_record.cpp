// Saved MARSgram files and the print file come from disk, where anything
// may have been written into them: the record reader takes any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "saved/saved_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    brevane::SavedFields fields;
    brevane::Marsgram marsgram;
    if (brevane::readSavedFields(content, fields) == brevane::SavedFieldCount)
        brevane::applySavedFields(fields, marsgram);
    for (const std::string& record : brevane::printFileRecords(content))
        if (brevane::readSavedFields(record, fields) == brevane::SavedFieldCount)
            brevane::applySavedFields(fields, marsgram);
    // What was read is written back the way a save would write it.
    const std::string line = brevane::savedRecordLine(marsgram);
    return line.empty() ? 1 : 0;
}
