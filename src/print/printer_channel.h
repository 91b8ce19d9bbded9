#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/interfaces.h"

namespace brevane {

// Every printed byte goes through this one channel, which keeps the column
// count of the printer line the way the layouts count on it:
//   - every byte sent adds 1 to the count, control bytes included;
//   - a line end sends CR LF and sets the count to 0;
//   - when the count reaches 80 after a byte, CR LF follows by itself;
//   - a string that would pass column 80, and is not itself longer than
//     80, starts on a new line;
//   - a tab to column n first ends the line when the count is past n-1,
//     then sends blanks until the next byte falls in column n;
//   - a tab byte in a text is a tab to the next tab stop (columns 9, 17,
//     25, ... 73; past 73 it ends the line), so it takes the same room on
//     every printer;
//   - a form feed is the byte 12 sent as a string; it does not reset the
//     count.
// A printer code follows the rules of strings, and the port is told its
// role and where its bytes stand (PrinterPort::code), so that a
// destination that draws the pages never reads text as a code.
// The channel lives for the whole run, so the count carries from one page
// to the next as the printer's head does. Bytes are gathered and handed to
// the port a page at a time; once the port refuses bytes the channel
// remembers the fault and sends nothing more until the job ends.
class PrinterChannel {
  public:
    static constexpr int LineWidth = 80;

    static constexpr int TabWidth = 8;

    explicit PrinterChannel(PrinterPort& port) : port_(port) {}

    // A string of text, with no line end.
    void send(std::string_view bytes);
    // The printer's code for the role (its bytes, possibly none).
    void sendCode(PrinterRole role, std::string_view bytes);
    void lineEnd();
    void tab(int column);
    void formFeed();
    // The pages that follow are printed on this paper.
    void loadPaper(PrinterPaper paper);
    // Whether the destination draws every role itself, with or without
    // the printer's bytes for it (a PDF), so a layout may ask for print
    // modes that the definition has no codes for.
    bool drawsEveryRole() const { return port_.input() != PrinterInput::PrinterBytes; }

    // Hands what is gathered to the port; false once the job has a fault.
    bool flush();
    // Flushes and tells the port that a page is complete, so that it comes
    // out before the program waits for the operator; false once the job has
    // a fault.
    bool finishPage();
    // The last code of a job (the printer reset), sent with printer faults
    // ignored: whether the job printed is decided by the bytes before it.
    // Nothing is sent once the job has a fault.
    void sendFinalCode(PrinterRole role, std::string_view code);
    // Flushes and ends the job at the port. False when any byte of the job
    // was refused or the port reports that the finished job failed. The
    // fault is cleared, so the next job tries again.
    bool endJob();

    bool faulted() const { return faulted_; }
    int column() const { return column_; }
    // Where the bytes go, as the operator knows it.
    std::string destination() const { return port_.destination(); }
    // Who follows the jobs the port waits for until the printer has them.
    void followJobsWith(JobFollower* follower) { port_.followJobsWith(follower); }
    // Why the job that ended last failed, when the port knows.
    std::string faultReason() const { return port_.faultReason(); }

  private:
    void put(char byte);
    // A string with no tab in it, by the rule of strings.
    void sendString(std::string_view bytes);
    // Starts a new line when a string of that length would pass column 80.
    void makeRoom(std::size_t length);
    // Tells the port where the gathered codes stand.
    void tellCodes();

    PrinterPort& port_;
    std::string pending_;
    std::vector<CodePlace> codes_;
    int column_ = 0;
    bool faulted_ = false;
};

} // namespace brevane
