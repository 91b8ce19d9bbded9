#include "monkey_keys.h"

#include <array>
#include <numeric>

namespace brevane {

namespace {

struct WeightedKey {
    std::string_view script;
    int weight;
};

// Enter and the menu keys lead everywhere, so they come most often; the
// whole answers open the flows that ask for a well-formed entry first.
// There is no '/' or '\': with them a random file name or saved path
// could name a file anywhere on the machine (the operator may), and a run
// must stay in its own data directory.
constexpr auto Keys = std::to_array<WeightedKey>({
    {"<Enter>", 30},
    {"<Esc>", 5},
    {"<Up>", 6},
    {"<Down>", 9},
    {"<Left>", 3},
    {"<Right>", 3},
    {"<F1>", 3},
    {"<F2>", 3},
    {"<CtrlZ>", 4},
    {"<Bksp>", 3},
    {"<Tab>", 1},
    {"<CtrlC>", 1},
    {"0<Enter>", 8},
    {"1<Enter>", 2},
    {"2<Enter>", 2},
    {"3<Enter>", 2},
    {"4<Enter>", 1},
    {"12<Enter>", 1},
    {"221430Z DEC 26<Enter>", 4},
    {"TRAFFIC.TXT<Enter>", 3},
    {"ABCD034<Enter>", 2},
    {"123456789<Enter>", 2},
    {"ARL 46 ", 1},
    {"NMAT 8 ", 1},
    {"0", 3},
    {"1", 3},
    {"2", 3},
    {"3", 2},
    {"4", 2},
    {"5", 2},
    {"6", 1},
    {"7", 1},
    {"8", 1},
    {"9", 2},
    {"Y", 4},
    {"N", 4},
    {" ", 4},
    {"A", 2},
    {"B", 1},
    {"C", 1},
    {"D", 1},
    {"E", 2},
    {"F", 1},
    {"G", 1},
    {"H", 1},
    {"I", 1},
    {"J", 1},
    {"K", 1},
    {"L", 1},
    {"M", 1},
    {"O", 1},
    {"P", 1},
    {"Q", 1},
    {"R", 1},
    {"S", 1},
    {"T", 1},
    {"U", 1},
    {"V", 1},
    {"W", 1},
    {"X", 1},
    {"Z", 1},
    {"a", 1},
    {".", 1},
    {",", 1},
    {";", 1},
    {":", 1},
    {"-", 1},
    {"'", 1},
    {"\"", 1},
    {"<lt>", 1},
    {"~", 1},
});

constexpr int TotalWeight = std::accumulate(
    Keys.begin(), Keys.end(), 0, [](int sum, const WeightedKey& key) { return sum + key.weight; });
static_assert(TotalWeight > 0 && TotalWeight <= 256, "every key must be reachable by one byte");

// Each of the 256 byte values stands for one key, in proportion to the
// weights.
constexpr std::array<std::uint8_t, 256> buildByteTable() {
    std::array<std::uint8_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        int point = byte * TotalWeight / 256;
        std::size_t k = 0;
        while (point >= Keys[k].weight)
            point -= Keys[k++].weight;
        table[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(k);
    }
    return table;
}
constexpr auto ByteTable = buildByteTable();
static_assert(Keys.size() <= 256);

} // namespace

std::string_view monkeyKey(std::uint8_t byte) {
    return Keys[ByteTable[byte]].script;
}

std::string monkeyScript(std::string_view bytes, std::size_t maxKeys) {
    std::string script;
    for (std::size_t i = 0; i < bytes.size() && i < maxKeys; ++i)
        script += monkeyKey(static_cast<std::uint8_t>(bytes[i]));
    return script;
}

std::string seededMonkeyScript(std::uint32_t seed, std::size_t keyCount) {
    // xorshift32: the same keys from the same seed on every machine and
    // library, which std's distributions do not promise.
    std::uint32_t x = seed == 0 ? 0x9e3779b9u : seed;
    std::string bytes;
    for (std::size_t i = 0; i < keyCount; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes += static_cast<char>(x >> 24);
    }
    return monkeyScript(bytes, keyCount);
}

} // namespace brevane
