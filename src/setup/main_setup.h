#pragma once
#include <filesystem>
#include <string>

#include "colour_screen.h"
#include "configuration/configuration.h"
#include "screen/ui.h"

namespace brevane {

// One question of the main setup: the text around the field's current
// value, the longest answer, and the field.
struct SetupQuestion {
    const char* before;
    const char* after;
    int limit;
    std::string Configuration::*field;
    // An empty answer to a field holding "<BLANK>" empties it (the only
    // fields that may be empty).
    bool mayBeEmptied;
};

// The main setup: the station, operator, time zone, time of receipt,
// directory, return address, colours and display pause, one screen after
// the other, then the summary. It ends only when the operator confirms
// the summary and MARSGRAM.DAT has been written.
class MainSetup {
  public:
    MainSetup(Ui& ui, SharedState& state, Configuration& config,
              const std::filesystem::path& directory)
        : ui_(ui), state_(state), config_(config), directory_(directory) {}

    void run();

  private:
    enum class SummaryAnswer { Saved, StartAgain, KeptUnsaved };
    struct Confirmation {
        std::string answer;
        bool escaped;
    };

    void showTitleAndLoad();
    void explainFailedLoad(int error);
    void ask(const SetupQuestion& question);
    void askTimeZone();
    void askTimeOfReceipt();
    void askPath();
    void askDelay();
    void inlineEntry();
    // True when Esc ended the line.
    bool readAnswerLine();

    SummaryAnswer summary();
    void showSummary();
    void showOperator();
    void showColoursAndDelay();
    void showWindowSamples();
    Confirmation askConfirmation(int row);
    SummaryAnswer keepUnsaved();
    bool save();

    Ui& ui_;
    SharedState& state_;
    Configuration& config_;
    const std::filesystem::path& directory_;
    DraftWindowColours draftWindowColors_{};
    bool saveFailed_ = false; // MARSGRAM.DAT refused a write in this run of the setup
};

} // namespace brevane
