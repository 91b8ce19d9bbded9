#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace brevane::testing {

// A fresh directory of its own under the system's temporary directory,
// made by mkdtemp, so two tests (or two test programs) can never share or
// wipe each other's directory; removed with everything in it when the
// object goes.
class TempDirectory {
  public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // A file of the directory, written or read as bytes.
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    // The names in the directory, sorted.
    std::vector<std::string> names() const;

  private:
    std::filesystem::path path_;
};

// A whole file as bytes; reading a missing file gives the empty text.
void writeBytes(const std::filesystem::path& file, const std::string& bytes);
std::string readBytes(const std::filesystem::path& file);

} // namespace brevane::testing
