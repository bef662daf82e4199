#include "platform/store/journal_check.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/waitless_file.h"

namespace holdout {
namespace {

constexpr std::size_t headerSize = 32;  // Bytes, as is each frame's own header.
constexpr std::size_t frameHeaderSize = 24;
constexpr std::uint32_t littleEndianMagic = 0x377f0682;
constexpr std::uint32_t bigEndianMagic = 0x377f0683;
constexpr std::uint32_t knownVersion = 3007000;
constexpr std::uint32_t smallestPage = 512;
constexpr std::uint32_t largestPage = 65536;

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

std::uint32_t littleEndian(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(bytes[3]) << 24 | static_cast<std::uint32_t>(bytes[2]) << 16 |
           static_cast<std::uint32_t>(bytes[1]) << 8 | bytes[0];
}

/// The journal's running checksum: two sums over its 32-bit words, in the byte order its magic names.
struct Checksum {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    bool isBigEndian = false;

    void add(std::span<const std::uint8_t> bytes) {
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            first += word(bytes.subspan(at, 4)) + second;
            second += word(bytes.subspan(at + 4, 4)) + first;
        }
    }

    bool matches(std::span<const std::uint8_t> stored) const {
        return bigEndian(stored.first(4)) == first && bigEndian(stored.subspan(4, 4)) == second;
    }

private:
    std::uint32_t word(std::span<const std::uint8_t> bytes) const {
        return isBigEndian ? bigEndian(bytes) : littleEndian(bytes);
    }
};

/// One frame as far as it goes: whole or cut short by the end of the file, of this generation or an earlier
/// one, and whether it carries on the checksum.
struct Frame {
    bool isWhole = false;
    bool isCurrent = false;
    bool isSound = false;
};

}  // namespace

bool isJournalIntact(const std::filesystem::path& journal) {
    const WaitlessFile file(journal);
    if (!file.isOpen()) return errno == ENOENT;
    const std::optional<std::uintmax_t> size = file.regularSize();
    if (!size) return false;
    if (*size == 0) return true;  // Made, and killed before its first write.

    std::array<std::uint8_t, headerSize> header{};
    if (file.read(header) != headerSize) return false;
    const std::uint32_t magic = bigEndian(std::span(header).first(4));
    const std::uint32_t pageSize = bigEndian(std::span(header).subspan(8, 4));
    const bool isKnown = (magic == littleEndianMagic || magic == bigEndianMagic) &&
                         bigEndian(std::span(header).subspan(4, 4)) == knownVersion &&
                         pageSize >= smallestPage && pageSize <= largestPage &&
                         (pageSize & (pageSize - 1)) == 0;
    if (!isKnown) return false;
    Checksum running{.isBigEndian = magic == bigEndianMagic};
    running.add(std::span(header).first(24));
    if (!running.matches(std::span(header).subspan(24, 8))) return false;

    // A generation is written from the start, one frame after another, over what earlier generations left. So
    // a kill can cut short or leave wrong only the last frame of the current generation, and only a journal
    // that has been started again has older frames after it.
    const bool hasOlderFrames = bigEndian(std::span(header).subspan(12, 4)) != 0;
    const auto salts = std::span(header).subspan(16, 8);
    std::vector<std::uint8_t> bytes(frameHeaderSize + pageSize);
    bool isTorn = false;
    for (;;) {
        const std::optional<std::size_t> read = file.read(bytes);
        if (!read) return false;
        const std::size_t got = *read;
        if (got == 0) return true;
        const auto frameHeader = std::span(bytes).first(frameHeaderSize);
        Frame frame{.isWhole = got == bytes.size()};
        frame.isCurrent = got >= frameHeaderSize && std::ranges::equal(frameHeader.subspan(8, 8), salts);
        if (frame.isWhole && frame.isCurrent && !isTorn) {
            Checksum next = running;
            next.add(frameHeader.first(8));
            next.add(std::span(bytes).subspan(frameHeaderSize));
            frame.isSound = next.matches(frameHeader.subspan(16, 8));
            if (frame.isSound) running = next;
        }
        if (frame.isSound) continue;
        if (isTorn && frame.isCurrent) return false;  // A sound generation goes on after a wrong frame.
        if (!isTorn && frame.isWhole && !hasOlderFrames) return false;  // Wrong, and no kill explains it.
        isTorn = true;
        if (!frame.isWhole) return true;
    }
}

}  // namespace holdout
