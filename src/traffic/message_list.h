#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "line_source.h"
#include "traffic_stream.h"

namespace brevane {

// A message number is characters 4-10 of its DE line, a listed date-time
// group characters 3-16 of its R line.
inline constexpr std::size_t ListedNumberLength = 7;
inline constexpr std::size_t ListedDtgLength = 14;

// One message of a traffic file as the list keeps it for as long as it is
// shown: where its DE line begins, and what typing ahead and the repeat
// rule compare. The rest of its row is read again from the file when it is
// on the screen, so a list of a million messages stays small.
struct ListedMessage {
    std::uint64_t offset = 0;
    std::array<char, ListedNumberLength> numberBytes{};
    std::array<char, ListedDtgLength> dtgBytes{};
    std::uint8_t numberLength = 0;
    std::uint8_t dtgLength = 0;
    // The second (or a later) message of the file with the same number and
    // date-time group: the same message sent again.
    bool repeat = false;

    std::string_view number() const { return {numberBytes.data(), numberLength}; }
    std::string_view dtg() const { return {dtgBytes.data(), dtgLength}; }
};
static_assert(sizeof(ListedMessage) <= 32, "the list keeps 32 bytes a message");

// What a row of the list shows: what taking that message would give.
struct MessageRow {
    std::string number;
    std::string dtg;
    std::string addressee;
    std::string city;
    bool repeat = false;
    bool operator==(const MessageRow&) const = default;
};

// The mark of a message from the station log (number, date-time group as
// the list shows them): empty when it holds none.
using MessageMarks = std::function<std::string(const std::string& number, const std::string& dtg)>;

// The mark column: "REPEAT" for a message sent again, then the log's mark.
std::string markText(bool repeat, const std::string& logMark);

// The messages of a traffic file in file order. A message begins at a line
// that begins with "DE ", as a search by number finds it; its date-time
// group is looked for from there as taking the message looks for it.
// Two messages with the same number and a date-time group are the same
// message: the later is marked a repeat. Two without one are not, since
// nothing tells them apart and a message marked so might not be delivered.
class MessageList {
  public:
    // Reads the stream from where it stands to its end.
    explicit MessageList(TrafficStream& stream);

    std::size_t size() const { return size_; }
    const ListedMessage& operator[](std::size_t index) const;
    // True when reading the file failed before its end.
    bool failed() const { return failed_; }
    // The first message whose number or date-time group begins with typed;
    // size() when none does.
    std::size_t findPrefix(std::string_view typed) const;

  private:
    ListedMessage& at(std::size_t index);
    void add(const ListedMessage& message);
    void markRepeat(std::size_t index);
    void growSeen();

    // In pieces of a fixed size, so the list never moves (and for a moment
    // doubles) as it grows.
    static constexpr std::size_t PieceSize = 4096;
    std::vector<std::vector<ListedMessage>> pieces_;
    std::size_t size_ = 0;
    // While reading: the messages seen with a date-time group, by the hash
    // of number and group (upper half) and index + 1 (lower half); 0 is an
    // empty slot.
    std::vector<std::uint64_t> seen_;
    std::size_t seenCount_ = 0;
    bool failed_ = false;
};

// The row of the message whose DE line was just read from lines, with its
// header read as taking the message reads it; the repeat flag is not set.
MessageRow readMessageRow(LineSource& lines, const std::string& deLine);
// The row of a listed message, read again from the file where it begins.
// When the file cannot be read there, the number and date-time group of
// the list with the rest blank.
MessageRow rowAt(ByteSource& source, const ListedMessage& message);
// Every row of the list in order, read in one pass over the source from
// its start. False when reading the source failed before its end.
bool forEachRow(ByteSource& source, const MessageList& list,
                const std::function<void(const MessageRow&)>& each);

} // namespace brevane
