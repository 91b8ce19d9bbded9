#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "header_parser.h"
#include "message_list.h"
#include "record/marsgram.h"
#include "screen/ui.h"
#include "traffic_file.h"

namespace brevane {

// Values of the search menu and of lastSearchChoice.
namespace search_choice {
inline constexpr int None = 0;
inline constexpr int MessageNumber = 1;
inline constexpr int DateTimeGroup = 2;
inline constexpr int NewFile = 3;
inline constexpr int List = 4;
} // namespace search_choice

// The traffic file run: the operator names a file of received traffic,
// asks for a message by its number or date-time group, confirms the header
// read from it, and its text is read into the record. On return either
// escapePressed is set or the record holds the message and inputValid is 1.
// The file name and the last requests are remembered for the whole run of
// the program. The operator may also pick the message from a list of all
// the messages of the file.
class FileRun {
  public:
    FileRun(Ui& ui, SharedState& state, Marsgram& marsgram, std::filesystem::path dataDirectory)
        : ui_(ui), state_(state), m_(marsgram), dataDirectory_(std::move(dataDirectory)) {}

    // What was done before with a message, as the second line of the
    // warning shown above the question whether it is the right one
    // ("SAVED MG012.TXT 1530 02 JAN 27 PST"); "" when nothing was.
    using HandledBefore = std::function<std::string(const TrafficOrigin& origin)>;
    void setHandledBefore(HandledBefore handledBefore) {
        handledBefore_ = std::move(handledBefore);
    }

    void run();

    const std::string& trafficFileName() const { return trafficFileName_; }
    const std::string& messageNumberPrefix() const { return messageNumberPrefix_; }
    // Where the list's mark column takes the station log's marks from.
    void setMessageMarks(MessageMarks marks) { marks_ = std::move(marks); }

  private:
    // One message asked for: the start of the line that opens it.
    struct Request {
        std::string text;
        std::string key;
        bool wholeLine = false;
        bool byNumber = true;
    };
    enum class Search { Accepted, NotFound, Escaped };

    void findMessage();
    bool serveRequests();
    bool askFileName();
    bool openFile();
    int searchMenu();
    bool askNumber(Request& request);
    bool askDtg(Request& request, bool& good);
    bool ask(const std::string& question, const std::string& last, int maximumLength);
    Search search(const Request& request);
    bool confirm(const Request& request, const std::string& line, Search& result);
    void emptyRecord();
    // Asks whether the message shown is the one wanted, under the warning
    // that it was handled before when it was.
    void askIfCorrect();
    void showWarnings(const Warnings& warnings);
    bool warnLongLine(const Request& request);
    void finish();
    // The list of the file's messages: Accepted or Escaped as a search;
    // NotFound when the operator went back to the search menu.
    Search listMessages();
    Search takeListed(const ListedMessage& message, bool& fileChanged);
    std::string listRow(const ListedMessage& message);

    Ui& ui_;
    SharedState& state_;
    Marsgram& m_;
    std::filesystem::path dataDirectory_;
    TrafficFile file_;
    HandledBefore handledBefore_;

    std::string trafficFileName_;
    int lastSearchChoice_ = search_choice::None;
    std::string lastMessageNumber_;
    std::string lastSearchDtg_;
    std::string messageNumberPrefix_;
    MessageMarks marks_;
};

} // namespace brevane
