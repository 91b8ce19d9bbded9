#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace brevane::testing {

// A PDF file read back with poppler's tools (poppler-utils), the way a
// print system or a person would see it: the output of pdfinfo, pdffonts,
// or pdftotext with the given options. nullopt when the tool is missing or
// fails on the file. The file must pass qpdf --check first, without a
// warning, or the test fails.
std::optional<std::string> pdfTool(const std::string& tool, const std::string& options,
                                   const std::filesystem::path& file);

// Why a test of PDF files cannot run here, or empty when it can.
std::string popplerMissing();

} // namespace brevane::testing
