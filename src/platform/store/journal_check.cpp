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

/// The journal's header, if it is sound.
struct Header {
    std::array<std::uint8_t, headerSize> bytes{};
    std::uint32_t pageSize = 0;
    Checksum checksum;

    std::span<const std::uint8_t> salts() const { return std::span(bytes).subspan(16, 8); }
    /// Only a journal that has been started again has frames of older generations after the current ones.
    bool hasOlderFrames() const { return bigEndian(std::span(bytes).subspan(12, 4)) != 0; }
};

std::optional<Header> readHeader(const WaitlessFile& file) {
    Header header;
    if (file.read(header.bytes) != headerSize) return std::nullopt;
    const auto bytes = std::span(header.bytes);
    const std::uint32_t magic = bigEndian(bytes.first(4));
    header.pageSize = bigEndian(bytes.subspan(8, 4));
    const bool isKnown = (magic == littleEndianMagic || magic == bigEndianMagic) &&
                         bigEndian(bytes.subspan(4, 4)) == knownVersion && header.pageSize >= smallestPage &&
                         header.pageSize <= largestPage && (header.pageSize & (header.pageSize - 1)) == 0;
    if (!isKnown) return std::nullopt;
    header.checksum.isBigEndian = magic == bigEndianMagic;
    header.checksum.add(bytes.first(24));
    if (!header.checksum.matches(bytes.subspan(24, 8))) return std::nullopt;
    return header;
}

/// Reads the frames after the header. A generation is written from the start, one frame after another, over
/// what earlier generations left; so a kill can cut short or leave wrong only the last frame of the current
/// generation, and after that there is nothing but the end of the file or older frames.
bool areFramesIntact(const WaitlessFile& file, Header header) {
    std::vector<std::uint8_t> bytes(frameHeaderSize + header.pageSize);
    const auto frameHeader = std::span(bytes).first(frameHeaderSize);
    for (bool isTorn = false;;) {
        const std::optional<std::size_t> got = file.read(bytes);
        if (!got) return false;
        if (*got == 0) return true;
        const bool isWhole = *got == bytes.size();
        const bool isCurrent =
            *got >= frameHeaderSize && std::ranges::equal(frameHeader.subspan(8, 8), header.salts());
        if (isTorn) {
            if (isCurrent) return false;  // A sound generation goes on after a wrong frame.
            continue;
        }
        Checksum next = header.checksum;
        next.add(frameHeader.first(8));
        next.add(std::span(bytes).subspan(frameHeaderSize));
        if (isWhole && isCurrent && next.matches(frameHeader.subspan(16, 8))) {
            header.checksum = next;
            continue;
        }
        if (!isWhole) return true;
        if (!header.hasOlderFrames()) return false;  // Wrong, and no kill explains it.
        isTorn = true;
    }
}

}  // namespace

bool isJournalIntact(const std::filesystem::path& journal) {
    const WaitlessFile file(journal);
    if (!file.isOpen()) return errno == ENOENT;
    const std::optional<std::uintmax_t> size = file.regularSize();
    if (!size) return false;
    if (*size == 0) return true;  // Made, and killed before its first write.
    const std::optional<Header> header = readHeader(file);
    return header && areFramesIntact(file, *header);
}

}  // namespace holdout
