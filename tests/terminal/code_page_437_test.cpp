#include <gtest/gtest.h>
#include <iconv.h>

#include "platform/code_page_437.h"

namespace brevane {
namespace {

// The C library's own code page 437 converter, for the codes it defines
// as characters (it takes 0-31 and 127 as control codes, which the screen
// shows as pictures instead).
char32_t convertedByIconv(iconv_t converter, unsigned char code) {
    char in[1] = {static_cast<char>(code)};
    char32_t out[1] = {0};
    char* inPointer = in;
    char* outPointer = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1, outLeft = sizeof out;
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) ==
        static_cast<std::size_t>(-1))
        return 0;
    return out[0];
}

TEST(CodePage437, MatchesTheCLibrary) {
    iconv_t converter = iconv_open("UTF-32LE", "CP437");
    if (converter == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP437 converter here";
    for (int code = 32; code < 256; ++code) {
        if (code == 127) continue;
        EXPECT_EQ(static_cast<std::uint32_t>(codePage437[code]),
                  static_cast<std::uint32_t>(convertedByIconv(converter, code)))
            << "code " << code;
    }
    iconv_close(converter);
}

TEST(CodePage437, TypedCharactersGiveCodes) {
    for (int code = 32; code < 256; ++code) {
        if (code == 127) continue;
        EXPECT_EQ(codePage437Of(codePage437[code]), code) << "code " << code;
    }
    EXPECT_EQ(codePage437Of(U'\u4E00'), -1);
    EXPECT_EQ(codePage437Of(U'\u20AC'), -1); // the euro sign is not in the PC's set
}

} // namespace
} // namespace brevane
