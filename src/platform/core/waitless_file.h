#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace holdout {

/// A file opened for reading in a way that never waits, closed at the end of its scope. Whatever is checked
/// of it is checked of what was opened, so that a name cannot be swapped for a device or a pipe in between.
class WaitlessFile {
public:
    explicit WaitlessFile(const std::filesystem::path& path);
    ~WaitlessFile();
    WaitlessFile(const WaitlessFile&) = delete;
    WaitlessFile& operator=(const WaitlessFile&) = delete;

    /// False when it could not be opened; `errno` says why.
    bool isOpen() const { return descriptor_ >= 0; }
    /// Its size, if it is a regular file: a device, a pipe or a folder could be read for ever, or not at all.
    std::optional<std::uintmax_t> regularSize() const;
    /// Fills `bytes` as far as the file goes, and says how far that was. Nothing for a failed read.
    std::optional<std::size_t> read(std::span<std::uint8_t> bytes) const;

private:
    int descriptor_;
};

}  // namespace holdout
