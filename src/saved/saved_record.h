#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "record/marsgram.h"

namespace brevane {

// A saved MARSgram is one line of 22 quoted fields: the twelve heading
// fields in the order below, then text lines 1 to 10. Saved files and the
// print file share it. The NMAT ONE fields and the kind are not stored.
inline constexpr int SavedFieldCount = 22;
using SavedFields = std::array<std::string, SavedFieldCount>;
// Where the addressee's name stands among them (0-based).
inline constexpr std::size_t SavedAddresseeField = 6;

// The record's 22 fields as a saved file holds them.
SavedFields savedFieldsOf(const Marsgram& marsgram);

// The record's line, without its line end.
std::string savedRecordLine(const Marsgram& marsgram);

// Reads up to 22 fields from the content into fields and returns how many
// there were; a complete record gives 22. Fields after the 22nd are left.
int readSavedFields(std::string_view content, SavedFields& fields);

// Puts a complete record's fields into the MARSgram: the heading fields
// and text lines 1 to 10; the NMAT ONE fields and the work line stay.
void applySavedFields(const SavedFields& fields, Marsgram& marsgram);

// A line of the print file with nothing but blanks and tabs holds no
// record.
bool isBlankRecordLine(std::string_view line);

// The records of a print file, one a line, oldest first; blank lines hold
// no record and are passed over.
std::vector<std::string> printFileRecords(const std::string& content);

} // namespace brevane
