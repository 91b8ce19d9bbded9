#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "configuration/configuration.h"
#include "record/marsgram.h"
#include "saved_names.h"
#include "saved_request.h"
#include "screen/ui.h"
#include "station_log.h"

namespace brevane {

// Numbered MARSgram files (MG001.TXT to MG999.TXT under savedPath) and
// appends to the print file. Nothing is ever lost here: a save never
// replaces a file and appears whole or not at all, an append adds one
// whole line or nothing, and every failure is shown to the operator with
// the MARSgram still in memory. What was done goes into the station log.
class SavedMarsgrams {
  public:
    SavedMarsgrams(Ui& ui, SharedState& state, const Configuration& config, Marsgram& marsgram,
                   const std::filesystem::path& dataDirectory, StationLog& log)
        : ui_(ui), state_(state), config_(config), m_(marsgram), dataDirectory_(dataDirectory),
          log_(log) {}

    // The operation asked for.
    void run(SavedRequest request);

    // inputValid 1 when saved, 0 on a refusal or failure.
    void saveMarsgram();
    // inputValid 1 when appended, 0 on failure.
    void appendToPrintFile();
    // The record holds the recalled MARSgram; inputValid 0 or
    // escapePressed 1 when the operator is to go back to the main menu.
    void recallMarsgram();

    // The number the last save of this run tried.
    int saveCounter() const { return saveCounter_; }

  private:
    std::filesystem::path onDisk(const std::string& name) const;
    // Makes the directory of the saved MARSgrams when the setup named one
    // that is not there yet.
    void makeMissingDirectory() const;
    // After a write: the file error report, or the message of what was
    // done.
    void tellHowItWent(int result, const std::string& done);
    // The leaf of a name under savedPath, as the log names it.
    std::string leafName(const std::string& name) const;
    // A recalled MARSgram takes back the traffic origin the log knows for it.
    void takeOriginFromLog();
    // Reads the saved file into the record; 0 or the error number. The
    // record is changed only when the file held a whole record.
    int readSavedFile(const std::string& name);
    // The pages of the listing of the saved MARSgrams, or why there is none.
    std::vector<DirectoryPage> listingPages() const;
    void showDirectory();
    void showDirectoryPage(const DirectoryPage& page);
    void offerDeletion(const std::string& name);

    Ui& ui_;
    SharedState& state_;
    const Configuration& config_;
    Marsgram& m_;
    const std::filesystem::path& dataDirectory_;
    StationLog& log_;
    int saveCounter_ = 0;
};

} // namespace brevane
