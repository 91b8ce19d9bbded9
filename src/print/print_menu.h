#pragma once
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "configuration/configuration.h"
#include "page_framing.h"
#include "page_sources.h"
#include "print_outcome.h"
#include "printer_channel.h"
#include "printer_definition.h"
#include "record/marsgram.h"
#include "saved/print_file_reader.h"
#include "saved/saved_record.h"
#include "saved/station_log.h"
#include "screen/ui.h"

namespace brevane {

// Where a prepared MARSgram leaves the program: printed on the form or on
// plain paper, handed back to be saved, appended or edited again; and the
// print file run through the sheet feeder. Acknowledgement windows guide
// the operator through the paper handling.
//
// It opens at its menu or at its special options, and returns what the
// operator asked for the MARSgram. A printer that refuses the job is named
// in a warning and the menu comes back; a job that printed goes into the
// station log.
class PrintMenu : private JobFollower {
  public:
    PrintMenu(Ui& ui, SharedState& state, const Configuration& config, Marsgram& marsgram,
              PrinterDefinitionFile& definitionFile, PrinterChannel& channel,
              const std::filesystem::path& dataDirectory, StationLog& log)
        : ui_(ui), state_(state), config_(config), m_(marsgram), definitionFile_(definitionFile),
          channel_(channel), dataDirectory_(dataDirectory), log_(log) {}

    PrintOutcome printMenu(PrintMenuStart start = PrintMenuStart::Menu);

  private:
    // A destination that follows its jobs to the printer names them after
    // the MARSgram and the page, shows where they stand under the notice
    // that the program is printing, and gives up on Esc.
    std::string jobTitle() override;
    void showJobState(const std::string& state) override;
    bool stopAsked() override;

    enum class Paper { Form, Plain };
    // How a menu of the print menu ended.
    enum class Next { Return, Restart };

    PageSources sources() const { return {m_, config_, definitionFile_.definition(), framing_}; }
    const PrinterDefinition& codes() const { return definitionFile_.definition(); }

    Next printMenuProper();
    Next specialOptions();
    Next changePrinterFile();
    // Runs a printing flow as one print job; false when the printer
    // refused it (the warning has been shown).
    template <class Flow> bool printJob(Flow flow);
    // After a job that printed: the single MARSgram, or every MARSgram of
    // the print file, into the station log.
    void logSinglePrint();
    void logPrintFileRun();

    using Page = void (*)(PrinterChannel&, const PageSources&);
    void singleOnForm();
    void singleOnPlainPaper();
    void fileCopies(Paper paper);
    bool printFileRun(Paper paper);
    bool printFileCopies(Paper paper);
    // False when the print file cannot be read (reported).
    bool openPrintFile(PrintFileReader& file);
    // Prints one page of every record of the open file and closes it; false
    // when the printer failed. The first record's page waits for the paper
    // to be set up when asked to.
    bool printFilePass(PrintFileReader& file, Page page, bool setUpFirst, Paper paper);
    void reportMissedRecords(const PrintFileReader& file);
    void offerPrintFileDeletion();
    // Prints a page of the job; false when the printer refused it.
    bool printPage(Page page);
    // Runs the printing step under a notice that the program is printing;
    // the step's answer, false when the printer refused the pages.
    template <class Pages> bool whilePrinting(Pages pages);

    // The lines, "<CR> to continue " and a key; false on Esc.
    bool acknowledge(std::initializer_list<const char*> lines);
    void sendCode(PrinterRole role);

    Ui& ui_;
    SharedState& state_;
    const Configuration& config_;
    Marsgram& m_;
    PrinterDefinitionFile& definitionFile_;
    PrinterChannel& channel_;
    const std::filesystem::path& dataDirectory_;
    StationLog& log_;

    // Remembered for the whole run; 0 until first chosen.
    int lastPrintChoice_ = 0;
    int lastSpecialChoice_ = 0;
    int lastCopyAnswer_ = 0;
    // For one call of the print menu.
    PageFraming framing_;
    PrintOutcome outcome_ = PrintOutcome::Done;
    // Whether the printing flow now running has sent anything.
    bool jobStarted_ = false;
    // What the page printing now is, for its job's name ("address side").
    std::string pageName_;
    // The notice shown while a printing step runs.
    std::optional<OpenWindow> notice_;
    // Whether the print-file run now running passed over a damaged record.
    bool recordsMissed_ = false;
    // What the printing flow now running printed whole: a single MARSgram
    // on the form or on plain paper, the print file's MARSgrams.
    std::optional<LogAction> printed_;
};

} // namespace brevane
