#pragma once
#include <filesystem>
#include <string_view>
#include <system_error>

namespace brevane::files {

// A whole-file write whose bytes may come in pieces: they go to a
// temporary file beside the file (beside the target of a symbolic link,
// which stays a link), made with the old file's mode and owner; replace()
// syncs it, renames it over the file and syncs the directory, so the file
// is the old one or the new one whole, never half of either. Temporary
// files that a killed save left in that directory are removed first. A
// write that fails, or that is given up by destroying it before replace(),
// leaves the old file as it was and nothing beside it.
class WholeFileWrite {
  public:
    explicit WholeFileWrite(const std::filesystem::path& file);
    ~WholeFileWrite();
    WholeFileWrite(const WholeFileWrite&) = delete;
    WholeFileWrite& operator=(const WholeFileWrite&) = delete;

    // Adds the bytes; false once any step has failed.
    bool write(std::string_view bytes);
    // Puts the new file in place of the old one. Returns 0 or the error
    // number of the first step that failed.
    int replace();
    // The system's error of the first step that failed, for a reason in
    // words; none while every step worked.
    std::error_code cause() const { return cause_; }

  private:
    // Keeps the first failure; returns false.
    bool fail(int number, std::error_code cause);
    bool failFromErrno(const std::filesystem::path& file);
    void discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    int error_ = 0;
    std::error_code cause_;
};

} // namespace brevane::files
