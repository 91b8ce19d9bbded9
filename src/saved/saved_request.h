#pragma once

namespace brevane {

// The operation asked of the saved MARSgrams: save the MARSgram to a file
// of its own, recall a saved one, or append it to the print file.
enum class SavedRequest { Save, Recall, Append };

} // namespace brevane
