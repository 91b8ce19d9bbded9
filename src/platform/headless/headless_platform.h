#pragma once
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interfaces.h"

namespace brevane {

// Thrown by the headless keyboard when its script is used up: the run
// ends there, and the test harness catches it.
struct ScriptEnded : std::runtime_error {
    ScriptEnded() : std::runtime_error("key script used up") {}
};

// Thrown when the program goes on pausing, showing the screen or asking
// whether a key is waiting far longer than any flow does without reading
// one: a loop that no key can end would otherwise hang the test.
struct ProgramSpins : std::runtime_error {
    explicit ProgramSpins(const char* what) : std::runtime_error(what) {}
};

// The test platform: scripted keys, a clock set by the test whose pauses
// are recorded and take no time, recorded tunes, beeps and printer bytes,
// and the last screen shown.
class HeadlessPlatform : public Display,
                         public Keyboard,
                         public Clock,
                         public Speaker,
                         public PrinterPort {
  public:
    HeadlessPlatform();

    Platform platform() { return Platform{*this, *this, *this, *this, *this}; }

    // Keys
    void type(std::string_view script);
    Key readKey() override;
    bool keyWaiting() override;
    bool takeWaitingEscape() override;
    std::size_t keysLeft() const { return pending_.size(); }

    // Display
    void show(const ScreenImage& image) override;
    const ScreenImage& screen() const { return shown_; }
    // The screen as it stood each time the program waited for a key.
    const std::vector<ScreenImage>& screensAtKeyWaits() const { return atKeyWaits_; }

    // Clock
    void setNow(const DateTime& now) { now_ = now; }
    DateTime now() override { return now_; }
    void pause(int seconds) override;
    const std::vector<int>& pauses() const { return pauses_; }
    // The screen as it stood at each pause.
    const std::vector<ScreenImage>& screensAtPauses() const { return atPauses_; }

    // Speaker
    void playTune(const std::vector<Note>& notes) override { tunes_.push_back(notes); }
    void beep() override { ++beeps_; }
    const std::vector<std::vector<Note>>& tunes() const { return tunes_; }
    int beeps() const { return beeps_; }

    // Printer
    bool send(const std::string& bytes) override;
    bool endJob() override;
    void sendIgnoringFaults(const std::string& bytes) override;
    std::string destination() const override { return "HEADLESS PRINTER"; }
    PrinterInput input() const override { return printerInput_; }
    // A printer that takes PDF: what it records is the documents.
    void setPrinterInput(PrinterInput input) { printerInput_ = input; }
    std::string faultReason() const override { return faultReason_; }
    // The reason a failed job gives the operator.
    void setFaultReason(std::string reason) { faultReason_ = std::move(reason); }
    // The screen as it stood each time bytes reached the printer.
    const std::vector<ScreenImage>& screensAtPrinting() const { return atPrinting_; }
    const std::string& printed() const { return printed_; }
    int printJobs() const { return printJobs_; }
    // An offline printer refuses every byte.
    void setPrinterOffline(bool offline) { printerOffline_ = offline; }
    // A printer that takes this many more bytes, then refuses the rest of
    // the job; the job after it works again.
    void setPrinterFailsAfter(std::size_t bytes) {
        faultArmed_ = true;
        bytesBeforeFault_ = bytes;
    }
    // A printer that takes every byte but reports each job as failed when
    // it ends, as a printer command with a failure status does.
    void setJobsFail(bool fail) { jobsFail_ = fail; }

    // How often the program may do each thing between two keys before the
    // run is taken for a loop that no key can end.
    struct SpinLimits {
        int pauses = 500;
        int shows = 5000;
        int keyTests = 100000;
    };
    // Tests and fuzz targets keep the limits; a benchmark whose long run
    // redraws more often than any test between two keys lifts them.
    void setSpinLimits(const SpinLimits& limits) { limits_ = limits; }

  private:
    void countSinceKey(int& count, int limit, const char* what);

    std::deque<Key> pending_;
    SpinLimits limits_;
    int pausesSinceKey_ = 0;
    int showsSinceKey_ = 0;
    int keyTestsSinceKey_ = 0;
    ScreenImage shown_;
    std::vector<ScreenImage> atKeyWaits_;
    DateTime now_{2026, 12, 22, 14, 30};
    std::vector<int> pauses_;
    std::vector<ScreenImage> atPauses_;
    std::vector<std::vector<Note>> tunes_;
    int beeps_ = 0;
    std::string printed_;
    int printJobs_ = 0;
    bool printerOffline_ = false;
    bool faultArmed_ = false;
    std::size_t bytesBeforeFault_ = 0;
    bool jobRefused_ = false;
    bool jobsFail_ = false;
    PrinterInput printerInput_ = PrinterInput::PrinterBytes;
    std::string faultReason_;
    std::vector<ScreenImage> atPrinting_;
};

} // namespace brevane
