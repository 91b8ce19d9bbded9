#include "support/temp_directory.h"

#include <gtest/gtest.h>
#include <optional>

namespace brevane::testing {
namespace {

// Two directories live side by side: each has its own path, and the end of
// one leaves the other and its files alone.
TEST(TempDirectory, OneNeverTouchesAnother) {
    TempDirectory kept;
    kept.write("MARSGRAM.DAT", "KEPT");
    std::filesystem::path gone;
    {
        TempDirectory other;
        gone = other.path();
        EXPECT_NE(other.path(), kept.path());
        other.write("MARSGRAM.DAT", "OTHER");
        EXPECT_EQ(other.names(), std::vector<std::string>{"MARSGRAM.DAT"});
    }
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_EQ(kept.read("MARSGRAM.DAT"), "KEPT");
}

} // namespace
} // namespace brevane::testing
