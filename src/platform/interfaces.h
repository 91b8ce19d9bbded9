#pragma once
#include <string>
#include <vector>

#include "key.h"
#include "printer_role.h"
#include "screen_image.h"

namespace brevane {

class Display {
  public:
    virtual ~Display() = default;
    // Shows the screen as it now stands; called whenever the program waits.
    virtual void show(const ScreenImage& image) = 0;
};

class Keyboard {
  public:
    virtual ~Keyboard() = default;
    // Waits for a key and returns it, without echo.
    virtual Key readKey() = 0;
    // True when a key is waiting to be read.
    virtual bool keyWaiting() = 0;
    // Takes the next key when it is a waiting Esc, and says so; any other
    // key stays for the next read. For a step that the operator may stop
    // while it runs.
    virtual bool takeWaitingEscape() = 0;
};

struct DateTime {
    int year = 2000; // four digits
    int month = 1;   // 1-12
    int day = 1;     // 1-31
    int hour = 0;    // 0-23
    int minute = 0;  // 0-59
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime now() = 0;
    virtual void pause(int seconds) = 0;
};

struct Note {
    double frequency = 0; // Hz
    double seconds = 0;   // how long the note sounds
    double rest = 0;      // silence after it
};

class Speaker {
  public:
    virtual ~Speaker() = default;
    // Plays a tune in the background; the program goes on at once.
    virtual void playTune(const std::vector<Note>& notes) = 0;
    virtual void beep() = 0;
};

// What a printer destination takes: the code printer's own bytes, or the
// pages those bytes print, drawn as PDF, one document for each print job
// or for each page.
enum class PrinterInput { PrinterBytes, PdfForEachJob, PdfForEachPage };
enum class PaperSize { Letter, A4 };
// The paper that pages are printed on: the MARSgram form, whose
// pre-printed boxes stand on the printer's grid of 10 characters and 6
// lines to the inch, or plain paper.
enum class PrinterPaper { Form, Plain };

// The operator's side of a print job that a destination follows until the
// printer has it (a queue of the print system): what the job is called,
// where it stands meanwhile, and whether the operator gave up waiting.
class JobFollower {
  public:
    virtual ~JobFollower() = default;
    // The job's name in the print system ("MARSgram to MS ANN KELLY,
    // address side").
    virtual std::string jobTitle() = 0;
    // The print system's word on the job ("waiting in queue Office"),
    // shown while the destination waits; called when it changes.
    virtual void showJobState(const std::string& state) = 0;
    // True when the operator asked to stop waiting (Esc): the job is then
    // cancelled, a printer fault.
    virtual bool stopAsked() = 0;
};

class PrinterPort {
  public:
    virtual ~PrinterPort() = default;
    // Sends bytes of the printer channel; false when the printer cannot be
    // reached. Once a job has failed, the rest of it is refused too.
    virtual bool send(const std::string& bytes) = 0;
    // Where a code of the printer definition stands: told by the channel,
    // code by code in their order, before the send() or
    // sendIgnoringFaults() that carries the code's bytes, counting from
    // the start of those bytes. A code without bytes at the end of what the
    // channel had gathered may come with no send after it; it then stands
    // before whatever comes next. A destination that prints the bytes
    // ignores it; one that draws the pages itself takes every code's role
    // from here and reads all other bytes as text, so text is never taken
    // for a code, and a role is drawn whether or not the printer has bytes
    // for it.
    virtual void code(const CodePlace& /*place*/) {}
    // The pages that follow are printed on this paper (plain paper until
    // told otherwise). A destination that prints the bytes ignores it.
    virtual void loadPaper(PrinterPaper /*paper*/) {}
    // A printed page is complete. A destination that prints only whole jobs
    // (a command such as lp, which prints once its input ends) is handed the
    // page as a job of its own now, so that the page comes out before the
    // program asks the operator to turn the paper. False when that failed;
    // the rest of the job is then refused.
    virtual bool endPage() { return true; }
    // Sends the last bytes of a job (the printer reset) with printer faults
    // ignored: whatever becomes of them, the job has printed when the bytes
    // before them have. A destination that prints page by page prints them
    // now. Nothing is sent once the job has failed. A destination that
    // cannot tell these bytes from the job's takes them as the job's.
    virtual void sendIgnoringFaults(const std::string& bytes) { send(bytes); }
    // Ends one print job. False when the job failed: bytes were refused, or
    // the printer reported a failure only once it had the whole job (a
    // printer command that exits with a failure status or complains on its
    // error output). The next job starts afresh.
    virtual bool endJob() = 0;
    // Why the job that ended last failed, as one line for the operator: the
    // first line a printer command wrote to its error output, or the
    // system's error. Empty when the job printed or no reason is known.
    virtual std::string faultReason() const { return {}; }
    // Where the bytes go, as the operator would name it in a warning.
    virtual std::string destination() const = 0;
    virtual PrinterInput input() const { return PrinterInput::PrinterBytes; }
    // The sheets that pages drawn as PDF are drawn on.
    virtual PaperSize paperSize() const { return PaperSize::Letter; }
    // Who follows the jobs that the destination waits for, until another
    // is given; null for none. A destination that hands its jobs over and
    // waits for no printer ignores it.
    virtual void followJobsWith(JobFollower* /*follower*/) {}
};

// The outside world as the program sees it.
struct Platform {
    Display& display;
    Keyboard& keyboard;
    Clock& clock;
    Speaker& speaker;
    PrinterPort& printer;
};

} // namespace brevane
