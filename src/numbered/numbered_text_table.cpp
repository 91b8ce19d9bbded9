/*
 * Finds the first table entry whose word form or digit form equals the reference exactly, spacing
 * included.
 */
#include "numbered_text_table.h"

namespace brevane {

std::optional<NumberedText> lookUpNumberedText(std::string_view reference) {
    for (const NumberedText& entry : NumberedTextTable)
        if (reference == entry.wordForm || reference == entry.digitForm) return entry;
    return std::nullopt;
}

} // namespace brevane
