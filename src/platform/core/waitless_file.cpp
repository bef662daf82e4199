/*
 * Owns one descriptor from construction to destruction, and asks that descriptor, not the path,
 * for size and content.
 */
#include "platform/core/waitless_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace holdout {

// Without `O_NONBLOCK`, opening a pipe that has no writer would wait for one.
WaitlessFile::WaitlessFile(const std::filesystem::path& path)
    : descriptor_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {}

WaitlessFile::~WaitlessFile() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::optional<std::uintmax_t> WaitlessFile::regularSize() const {
    struct stat status {};
    if (descriptor_ < 0 || fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<std::uintmax_t>(status.st_size);
}

std::optional<std::size_t> WaitlessFile::read(std::span<std::uint8_t> bytes) const {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // A read may deliver less than asked for, so the loop goes on until the span is full or 0
        // marks the end. After a failure, `bytes` may be partly overwritten.
        const ssize_t got = ::read(descriptor_, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    return filled;
}

}  // namespace holdout
