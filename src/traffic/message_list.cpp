/*
 * Scans a traffic stream once into small fixed-size entries, then builds full rows from the file
 * on demand. The constructor finds a DE line, notes its offset and number, lets readDtg read on to
 * the R line, and adds the entry, which is checked against the earlier ones through a hash table.
 * That table lives only while the stream is read; afterwards the repeat flags in the entries carry
 * its result. Rows go through parseMessageHeader, so they show what taking the message would put
 * in the record.
 */
#include "message_list.h"

#include <algorithm>
#include <limits>

#include "header_parser.h"
#include "record/marsgram.h"
#include "text/text_positions.h"

namespace brevane {

namespace {

constexpr std::string_view DeKey = "DE ";
constexpr std::size_t FirstSeenSlots = 1024;
// A row is read again with a small buffer: a header is a few lines.
constexpr std::size_t RowBuffer = 16 * 1024;
constexpr std::uint64_t NoEntry = 0;
constexpr std::uint64_t IndexBits = 0xffffffffU;

// Text past N characters is cut without notice. The returned length is what marks the end, as no
// terminator is stored.
template <std::size_t N> std::uint8_t copyInto(std::array<char, N>& to, std::string_view from) {
    const std::size_t n = std::min(N, from.size());
    std::copy_n(from.begin(), n, to.begin());
    return static_cast<std::uint8_t>(n);
}

// The date-time group as the header parser takes it: a double quote, which
// no stored field may hold, is read as an apostrophe.
void setDtg(ListedMessage& message, std::string_view rLine) {
    // An R line with nothing after "R " gives length 0, which markRepeat treats as having no
    // date-time group.
    message.dtgLength =
        copyInto(message.dtgBytes, rLine.substr(std::min<std::size_t>(2, rLine.size())));
    std::replace(message.dtgBytes.begin(), message.dtgBytes.end(), '"', '\'');
}

// From the line after the DE line on, as taking the message looks for its
// R line; the next message's DE line is handed back for the search.
void readDtg(TrafficStream& stream, ListedMessage& message) {
    std::string line;
    while (stream.readLine(line)) {
        switch (dtgLineKind(line)) {
        case DtgLine::RLine:
            setDtg(message, line);
            return;
        case DtgLine::EndsMessage:
            // Without this the constructor's next findLine would start past that DE line and the
            // message would be missing from the list.
            if (line.starts_with(DeKey)) stream.putBack(std::move(line));
            return;
        case DtgLine::GivesUp:
            return;
        case DtgLine::Other:
            break;
        }
    }
}

std::uint32_t keyHash(const ListedMessage& message) {
    // Unused bytes stay zero, so equal number and group always give equal key bytes and the same
    // hash.
    std::array<char, 1 + ListedNumberLength + ListedDtgLength> key{};
    key[0] = static_cast<char>(message.numberLength);
    std::copy_n(message.numberBytes.begin(), message.numberLength, key.begin() + 1);
    std::copy_n(message.dtgBytes.begin(), message.dtgLength, key.begin() + 1 + ListedNumberLength);
    const std::size_t h = std::hash<std::string_view>{}(std::string_view(key.data(), key.size()));
    return static_cast<std::uint32_t>(h ^ (h >> 32U));
}

bool sameKey(const ListedMessage& a, const ListedMessage& b) {
    return a.number() == b.number() && a.dtg() == b.dtg();
}

} // namespace

std::string markText(bool repeat, const std::string& logMark) {
    if (!repeat) return logMark;
    return logMark.empty() ? "REPEAT" : "REPEAT " + logMark;
}

MessageList::MessageList(TrafficStream& stream) {
    std::string line;
    while (stream.findLine(DeKey, false, line)) {
        ListedMessage message;
        // Must be taken before readDtg, which moves the stream on to later lines.
        message.offset = stream.lineStart();
        message.numberLength =
            copyInto(message.numberBytes, text::mid(line, 4, ListedNumberLength));
        readDtg(stream, message);
        add(message);
    }
    failed_ = stream.failed();
    // Only reading needs the table; the marks are in the messages now.
    seen_ = {};
}

const ListedMessage& MessageList::operator[](std::size_t index) const {
    // With pieces of 4096, index 5000 is entry 904 of piece 1.
    return pieces_[index / PieceSize][index % PieceSize];
}

ListedMessage& MessageList::at(std::size_t index) {
    return pieces_[index / PieceSize][index % PieceSize];
}

void MessageList::add(const ListedMessage& message) {
    if (size_ % PieceSize == 0) {
        pieces_.emplace_back();
        pieces_.back().reserve(PieceSize);
    }
    pieces_.back().push_back(message);
    // The entry is stored first because markRepeat reaches it, and the earlier ones, by index.
    markRepeat(size_++);
}

void MessageList::markRepeat(std::size_t index) {
    ListedMessage& message = at(index);
    // Past four thousand million messages a repeat is no longer told.
    if (message.dtgLength == 0 || index >= IndexBits) return;
    // At least half the slots stay empty, so the probe below always meets an empty one and ends.
    // An empty table grows to 1024 slots at the first message; once 512 are taken, the next check
    // doubles it.
    if ((seenCount_ + 1) * 2 > seen_.size()) growSeen();
    const std::uint32_t hash = keyHash(message);
    const std::size_t mask = seen_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t entry = seen_[slot];
        if (entry == NoEntry) {
            // Index + 1 keeps the entry for message 0 from looking like an empty slot; the limit
            // on index above keeps the sum within the lower 32 bits.
            seen_[slot] = (std::uint64_t{hash} << 32U) | (index + 1);
            ++seenCount_;
            return;
        }
        // The stored hash is compared first, so most other messages are passed over without being
        // looked at. A repeat is not entered itself: a third copy is matched against the first
        // again.
        if ((entry >> 32U) == hash && sameKey(at((entry & IndexBits) - 1), message)) {
            message.repeat = true;
            return;
        }
    }
}

void MessageList::growSeen() {
    // The size starts at 1024 and only doubles, so it stays a power of two, as the masks require.
    std::vector<std::uint64_t> grown(std::max(FirstSeenSlots, seen_.size() * 2), NoEntry);
    const std::size_t mask = grown.size() - 1;
    for (const std::uint64_t entry : seen_) {
        if (entry == NoEntry) continue;
        // The hash kept in the upper half gives the new slot without reading the messages. Entries
        // are already distinct, so only an empty slot is sought.
        std::size_t slot = (entry >> 32U) & mask;
        while (grown[slot] != NoEntry)
            slot = (slot + 1) & mask;
        grown[slot] = entry;
    }
    seen_ = std::move(grown);
}

// An empty typed text matches the first message.
std::size_t MessageList::findPrefix(std::string_view typed) const {
    for (std::size_t index = 0; index < size_; ++index) {
        const ListedMessage& message = (*this)[index];
        if (message.number().starts_with(typed) || message.dtg().starts_with(typed)) return index;
    }
    return size_;
}

MessageRow readMessageRow(LineSource& lines, const std::string& deLine) {
    Marsgram marsgram;
    // The record is a temporary one and the parser's warnings are dropped, so drawing a row leaves
    // the operator's record alone.
    parseMessageHeader(lines, true, marsgram);
    return {text::mid(deLine, 4, ListedNumberLength),
            text::left(marsgram.dateTimeGroup, ListedDtgLength), marsgram.addresseeName,
            marsgram.city, false};
}

MessageRow rowAt(ByteSource& source, const ListedMessage& message) {
    MessageRow row{std::string(message.number()), std::string(message.dtg()), "", "",
                   message.repeat};
    if (!source.seek(message.offset)) return row;
    TrafficStream stream(source, RowBuffer, message.offset);
    std::string line;
    // A file changed since the listing may hold another line here; the row then keeps the listed
    // values.
    if (!stream.readLine(line) || !line.starts_with(DeKey)) return row;
    row = readMessageRow(stream, line);
    row.repeat = message.repeat;
    return row;
}

bool forEachRow(ByteSource& source, const MessageList& list,
                const std::function<void(const MessageRow&)>& each) {
    TrafficStream stream(source);
    std::string line;
    for (std::size_t index = 0; stream.findLine(DeKey, false, line); ++index) {
        MessageRow row = readMessageRow(stream, line);
        // Rows pair with list entries by position alone; rows beyond the list's end are given no
        // repeat mark.
        row.repeat = index < list.size() && list[index].repeat;
        each(row);
    }
    return !stream.failed();
}

} // namespace brevane
