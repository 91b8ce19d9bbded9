#pragma once
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace brevane::testing {

// Printed output is checked against golden files of bytes kept in
// tests/golden/<name>. A failure names the first offset where the bytes
// differ, both bytes in hex and a few bytes around it, so a wrong control
// code is found without a hex dump. With BREVANE_UPDATE_GOLDEN=1 in the
// environment the golden file is written (or rewritten) from the bytes
// instead; look at the change with git diff before committing it.
//
//     expectBytesMatchGolden("print/plain_address_page.bin", printer.bytes());
void expectBytesMatchGolden(const std::string& name, std::string_view bytes);

// The same against a golden directory of the caller's choice.
::testing::AssertionResult bytesMatchGolden(const std::filesystem::path& goldenDirectory,
                                            const std::string& name, std::string_view bytes);

// Where and how two byte strings first differ; empty when they are equal.
std::string describeByteDifference(std::string_view expected, std::string_view actual);

} // namespace brevane::testing
