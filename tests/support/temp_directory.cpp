/*
 * Creates a unique directory for a test, moves whole files in and out of it as bytes, and deletes
 * it at the end of the object's life.
 */
#include "temp_directory.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>

namespace brevane::testing {

TempDirectory::TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brevane-test-XXXXXX").string();
    // mkdtemp replaces the six X's in the string itself, so the path is taken from pattern only
    // after the call.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp " + pattern + ": " + std::strerror(errno));
    path_ = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // The error_code form reports a failed removal without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(path_, ignored);
}

void TempDirectory::write(const std::string& name, const std::string& bytes) const {
    writeBytes(path_ / name, bytes);
}

std::string TempDirectory::read(const std::string& name) const {
    return readBytes(path_ / name);
}

std::vector<std::string> TempDirectory::names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        found.push_back(entry.path().filename().string());
    // Directory iteration has no defined order; sorting lets tests compare the list directly.
    std::sort(found.begin(), found.end());
    return found;
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    // Binary mode keeps CR LF and control bytes as given, and trunc discards earlier content.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace brevane::testing
