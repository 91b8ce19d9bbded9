#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminfo_keys.h"

namespace brevane {
namespace {

using keys::ascii;
using keys::extended;

const Key Up = extended(keys::ScanUp), Down = extended(keys::ScanDown),
          Left = extended(keys::ScanLeft), Right = extended(keys::ScanRight),
          F1 = extended(keys::ScanF1), F2 = extended(keys::ScanF2), Home = extended(71),
          End = extended(79), Delete = extended(83), Esc = ascii(keys::Escape);

std::vector<Key> drain(KeyDecoder& decoder) {
    std::vector<Key> keys;
    while (auto key = decoder.next())
        keys.push_back(*key);
    return keys;
}

using namespace std::chrono_literals;
using Time = KeyDecoder::Time;

// A read of the terminal's bytes, and when it came.
struct Read {
    Time at;
    std::string bytes;
};

// A key as it comes out of the decoder, and when.
struct Out {
    Key key;
    Time at;
};

// The reads in their order, with the decoder let go of what it holds at
// each deadline that passes before the next read, as the terminal reader
// does when no input comes; each key is noted with the time of the read
// or the deadline that gave it out.
std::vector<Out> decodeTimed(const std::vector<Read>& reads, KeyDecoder decoder = KeyDecoder()) {
    std::vector<Out> out;
    const auto take = [&](Time at) {
        while (auto key = decoder.next())
            out.push_back({*key, at});
    };
    const auto expireUntil = [&](std::optional<Time> until) {
        while (decoder.deadline() && (!until || *decoder.deadline() <= *until)) {
            const Time due = *decoder.deadline();
            decoder.expire(due);
            take(due);
        }
    };
    for (const Read& read : reads) {
        expireUntil(read.at);
        decoder.feed(read.bytes, read.at);
        take(read.at);
    }
    expireUntil(std::nullopt);
    return out;
}

std::vector<Key> keysOf(const std::vector<Out>& timed) {
    std::vector<Key> keys;
    for (const Out& out : timed)
        keys.push_back(out.key);
    return keys;
}

// Reads a second apart, far longer than any wait for the rest of a key.
std::vector<Key> decodeReads(const std::vector<std::string>& reads, bool utf8 = true) {
    std::vector<Read> timed;
    for (const std::string& bytes : reads)
        timed.push_back({Time(1000 * static_cast<long>(timed.size())), bytes});
    return keysOf(decodeTimed(timed, KeyDecoder(utf8)));
}

std::string describe(const std::vector<Key>& keys) {
    std::string text;
    for (const Key& key : keys) {
        const std::string code = std::to_string(key.code);
        text += "(" + code + "," + std::to_string(key.scan) + ")";
    }
    return text;
}

std::string describe(const std::vector<Out>& timed) {
    std::string text;
    for (const Out& out : timed)
        text += describe({out.key}) + "@" + std::to_string(out.at.count()) + "ms ";
    return text;
}

struct Case {
    const char* terminal;
    std::string bytes;
    std::vector<Key> keys;
};

TEST(KeyDecoder, CommonTerminalSequences) {
    const std::vector<Case> cases = {
        {"xterm cursor keys", "\x1b[A\x1b[B\x1b[D\x1b[C", {Up, Down, Left, Right}},
        {"xterm application cursor", "\x1bOA\x1bOB\x1bOD\x1bOC", {Up, Down, Left, Right}},
        {"xterm, screen, tmux, vt100 F1 F2 (PF1 PF2)", "\x1bOP\x1bOQ", {F1, F2}},
        {"xterm Home End", "\x1b[H\x1b[F\x1bOH\x1bOF", {Home, End, Home, End}},
        {"xterm Delete", "\x1b[3~", {Delete}},
        {"tmux Home End", "\x1b[1~\x1b[4~", {Home, End}},
        {"rxvt F1 F2 Home End", "\x1b[11~\x1b[12~\x1b[7~\x1b[8~", {F1, F2, Home, End}},
        {"linux F1 F2", "\x1b[[A\x1b[[B", {F1, F2}},
        {"linux keypad 5", "\x1b[G", {ascii('5')}},
        {"vt220 F6 F12", "\x1b[17~\x1b[24~", {extended(64), extended(134)}},
        // vt100's terminfo calls keypad 1 "upper left"; it still types 1.
        {"vt100 keypad 8 2 4 6 1",
         "\x1bOx\x1bOr\x1bOt\x1bOv\x1bOq",
         {ascii('8'), ascii('2'), ascii('4'), ascii('6'), ascii('1')}},
        {"application keypad signs", "\x1bOk\x1bOm\x1bOM", {ascii('+'), ascii('-'), ascii(13)}},
        {"numeric keypad", "8+-\r", {ascii('8'), ascii('+'), ascii('-'), ascii(13)}},
        {"Backspace both ways, Ctrl-Z, Ctrl-C, LF",
         "\x7f\x08\x1a\x03\n",
         {ascii(8), ascii(8), ascii(26), ascii(3), ascii(13)}},
        {"Ctrl-@ gives nothing", std::string(1, '\0') + "A", {ascii('A')}},
        {"unknown sequences are dropped whole",
         "\x1b[1;5A\x1b[25~\x1b[<0;10;5MX\x1bO5P",
         {ascii('X')}},
        {"Esc Esc is two Escs", "\x1b\x1b", {Esc, Esc}},
        {"Esc then an arrow", "\x1b\x1b[A", {Esc, Up}},
        {"Esc then Enter", "\x1b\r", {Esc, ascii(13)}},
        {"Alt-letters are keys nothing uses",
         "\x1bx\x1bQ\x1b"
         "1",
         {extended(45), extended(16), extended(120)}},
        {"UTF-8 box and accent", "\xe2\x95\x94\xc3\xa9", {ascii(201), ascii(130)}},
        {"broken and overlong UTF-8 dropped", "\xc3Z\xe0\x81\x81\xff", {ascii('Z')}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(decodeReads({c.bytes})), describe(c.keys)) << c.terminal;
}

TEST(KeyDecoder, LoneEscWaitsForTheDelay) {
    KeyDecoder decoder;
    decoder.feed("\x1b", 0ms);
    EXPECT_EQ(decoder.deadline(), Time(100)) << "100 ms unless ESCDELAY says otherwise";
    EXPECT_FALSE(decoder.expire(99ms));
    EXPECT_FALSE(decoder.next()) << "the Esc may still begin a sequence";
    EXPECT_TRUE(decoder.expire(100ms));
    EXPECT_EQ(decoder.next(), Esc);
    EXPECT_FALSE(decoder.waiting());
    // An unfinished sequence that times out is dropped, and so is Alt-[.
    EXPECT_EQ(describe(decodeReads({"\x1b[1", "\x1b[", "A"})), describe({ascii('A')}));
}

TEST(KeyDecoder, SequencesSplitAcrossReads) {
    const std::string bytes = "\x1b[A\x1bOq\x1b[[B\x1b[24~\xe2\x95\x94";
    const std::vector<Key> expected = {Up, ascii('1'), F2, extended(134), ascii(201)};
    for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
        KeyDecoder decoder;
        decoder.feed(bytes.substr(0, cut), 0ms);
        decoder.feed(bytes.substr(cut), 0ms);
        EXPECT_EQ(describe(drain(decoder)), describe(expected)) << "cut at " << cut;
    }
}

// Over ssh or a serial line the rest of a key may come a while after its
// Esc. Within the escape delay it is still the key; after it, the Esc has
// acted and its late rest is dropped, but what the operator types is not.
TEST(KeyDecoder, SlowLinkSplitsLateTails) {
    const struct {
        const char* what;
        std::chrono::milliseconds delay;
        std::vector<Read> reads;
        std::vector<Out> keys;
    } cases[] = {
        {"Down split by 60 ms", DefaultEscapeDelay, {{0ms, "\x1b"}, {60ms, "OB"}}, {{Down, 60ms}}},
        {"the same split with ESCDELAY=25: an Esc, its tail dropped",
         25ms,
         {{0ms, "\x1b"}, {60ms, "OB"}},
         {{Esc, 25ms}}},
        {"late tail after a lone Esc",
         DefaultEscapeDelay,
         {{0ms, "\x1b"}, {400ms, "[A"}},
         {{Esc, 100ms}}},
        {"late tail 550 ms after the Esc, within half a second of its wait",
         DefaultEscapeDelay,
         {{0ms, "\x1b"}, {550ms, "[A"}},
         {{Esc, 100ms}}},
        {"a [A 650 ms after the Esc: past the late tail's window, typed",
         DefaultEscapeDelay,
         {{0ms, "\x1b"}, {650ms, "[A"}},
         {{Esc, 100ms}, {ascii('['), 650ms}, {ascii('A'), 650ms}}},
        {"late tail split once more",
         DefaultEscapeDelay,
         {{0ms, "\x1b"}, {150ms, "[2"}, {170ms, "4~"}},
         {{Esc, 100ms}}},
        {"late tail of an unfinished sequence",
         DefaultEscapeDelay,
         {{0ms, "\x1b[1"}, {300ms, "1~"}},
         {}},
        {"an O typed a second after Esc",
         DefaultEscapeDelay,
         {{0ms, "\x1b"}, {1100ms, "OB"}},
         {{Esc, 100ms}, {ascii('O'), 1100ms}, {ascii('B'), 1100ms}}},
        {"an O typed 200 ms after Esc: out once no tail byte follows",
         DefaultEscapeDelay,
         {{0ms, "\x1b"}, {200ms, "O"}},
         {{Esc, 100ms}, {ascii('O'), 230ms}}},
        {"O and B typed one by one soon after Esc",
         DefaultEscapeDelay,
         {{0ms, "\x1b"}, {200ms, "O"}, {300ms, "B"}},
         {{Esc, 100ms}, {ascii('O'), 230ms}, {ascii('B'), 300ms}}},
        {"a [ typed alone soon after Esc",
         DefaultEscapeDelay,
         {{0ms, "\x1b"}, {200ms, "["}},
         {{Esc, 100ms}, {ascii('['), 230ms}}},
        {"no known key: typed",
         DefaultEscapeDelay,
         {{0ms, "\x1b"}, {150ms, "[Q"}},
         {{Esc, 100ms}, {ascii('['), 150ms}, {ascii('Q'), 150ms}}},
        {"a whole key after a lone Esc",
         DefaultEscapeDelay,
         {{0ms, "\x1b"}, {150ms, "\x1b[A"}},
         {{Esc, 100ms}, {Up, 150ms}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(decodeTimed(c.reads, KeyDecoder(true, c.delay))), describe(c.keys))
            << c.what;
}

std::string describe(const std::vector<KeySequence>& sequences) {
    std::string text;
    for (const KeySequence& s : sequences)
        text += s.bytes + describe({s.key}) + " ";
    return text;
}

// The terminal's entry adds what the built-in table lacks, and nothing
// that the decoder could not read as one key.
TEST(TerminfoKeys, AddedWhereNoneBuiltIn) {
    const std::vector<TerminfoKey> strings = {
        {F1, "\x1b[M"},                               // cons25
        {F2, "\x1b[225z"},                            // sun
        {Up, "\x1b[A"},                               // built in already
        {Down, "\x1b[G"},                             // built in as the keypad's 5: it stays so
        {ascii(8), "\b"},                             // a key of its own already
        {Home, "\x1b[M"},                             // F1's already
        {End, "[F"},                                  // no Esc
        {Left, "\x1b"},                               // Esc alone
        {Right, "\x1b[1;"},                           // unfinished
        {Delete, "\x1bOAB"},                          // a key and a letter
        {Home, "\x1b[" + std::string(16, '1') + "z"}, // longer than any key
        {End, "\x1b[214z"},
    };
    EXPECT_EQ(describe(addedKeySequences(strings)),
              describe({{"[M", F1}, {"[225z", F2}, {"[214z", End}}));
}

TEST(TerminfoKeys, DecodedLikeBuiltIn) {
    const auto added = addedKeySequences({{F1, "\x1b[M"}, {F2, "\x1b[225z"}});
    const std::vector<Read> reads = {{0ms, "\x1b[M\x1b[225"}, {1ms, "z"},       {1000ms, "\x1b"},
                                     {1300ms, "[M"},          {3000ms, "\x1b"}, {3300ms, "[225z"}};
    EXPECT_EQ(describe(keysOf(decodeTimed(reads, KeyDecoder(true, DefaultEscapeDelay, added)))),
              describe({F1, F2, Esc, Esc}));
}

TEST(KeyDecoder, Latin1OutsideUtf8) {
    EXPECT_EQ(describe(decodeReads({"\xe9\xc4", "\x1bOA"}, false)),
              describe({ascii(130), ascii(142), Up}));
}

TEST(KeyDecoder, EscapeDelaySetting) {
    const struct {
        const char* setting;
        int delay;
    } cases[] = {{nullptr, 100}, {"", 100},  {"25", 25},    {"0", 0},
                 {"-5", 100},    {"x", 100}, {"20ms", 100}, {"999999999", 10000}};
    for (const auto& c : cases)
        EXPECT_EQ(escapeDelayFrom(c.setting).count(), c.delay) << (c.setting ? c.setting : "unset");
}

} // namespace
} // namespace brevane
