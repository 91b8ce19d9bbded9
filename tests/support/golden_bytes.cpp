/*
 * Compares bytes with a stored golden file and words the first difference for the test report. The
 * public check either rewrites the file or reads it whole and passes both byte strings to the
 * difference finder, whose empty answer means a match.
 */
#include "golden_bytes.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace brevane::testing {

namespace {
constexpr std::size_t ContextBytes = 8;

// Taking an unsigned char keeps bytes from 0x80 up at two digits; a negative char would be widened
// to something like 0xFFFFFF9B.
std::string hexByte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

// The bytes around the offset in hex, the byte at the offset in brackets.
std::string context(std::string_view bytes, std::size_t offset) {
    // Guards the unsigned subtraction: offset 3 starts at 0 instead of wrapping. Offset 20 of 100
    // bytes gives 12 up to but not including 29, eight bytes on either side.
    std::size_t from = offset > ContextBytes ? offset - ContextBytes : 0;
    std::size_t to = std::min(bytes.size(), offset + ContextBytes + 1);
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        std::string byte = hexByte(static_cast<unsigned char>(bytes[i])).substr(2);
        // The blanks take the width of the brackets, so the expected and actual lines stay
        // aligned.
        out += i == offset ? "[" + byte + "]" : " " + byte + " ";
    }
    if (offset >= bytes.size()) out += "[end]";
    return out;
}

std::string byteOrEnd(std::string_view bytes, std::size_t offset) {
    return offset < bytes.size() ? hexByte(static_cast<unsigned char>(bytes[offset])) : "the end";
}

// Only the exact value 1 turns updating on; 0, an empty value or any other word leaves the
// comparison in force.
bool updating() {
    const char* value = std::getenv("BREVANE_UPDATE_GOLDEN");
    return value != nullptr && std::string_view(value) == "1";
}
} // namespace

std::string describeByteDifference(std::string_view expected, std::string_view actual) {
    std::size_t offset = 0;
    while (offset < expected.size() && offset < actual.size() && expected[offset] == actual[offset])
        ++offset;
    // Both must be used up: for "AB" against "ABC" the loop stops at 2, and the report says the
    // end was expected and 0x43 came.
    if (offset == expected.size() && offset == actual.size()) return "";
    return "first difference at offset " + std::to_string(offset) + ": expected " +
           byteOrEnd(expected, offset) + ", got " + byteOrEnd(actual, offset) + " (expected " +
           std::to_string(expected.size()) + " bytes, got " + std::to_string(actual.size()) +
           ")\n  expected: " + context(expected, offset) +
           "\n  actual:   " + context(actual, offset);
}

::testing::AssertionResult bytesMatchGolden(const std::filesystem::path& goldenDirectory,
                                            const std::string& name, std::string_view bytes) {
    const std::filesystem::path file = goldenDirectory / name;
    if (updating()) {
        // The name may contain a subdirectory, which must exist before the stream can create the
        // file.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return ::testing::AssertionFailure() << "cannot write " << file;
        return ::testing::AssertionSuccess() << "wrote " << file;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return ::testing::AssertionFailure()
               << "no golden file " << file << " (BREVANE_UPDATE_GOLDEN=1 writes it)";
    const std::string expected{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    std::string difference = describeByteDifference(expected, bytes);
    if (difference.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "bytes differ from " << file << ": " << difference;
}

void expectBytesMatchGolden(const std::string& name, std::string_view bytes) {
    // EXPECT rather than ASSERT lets the calling test go on after a mismatch.
    EXPECT_TRUE(bytesMatchGolden(std::filesystem::path(BREVANE_TESTS_DIR) / "golden", name, bytes));
}

} // namespace brevane::testing
