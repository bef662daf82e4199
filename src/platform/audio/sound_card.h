#pragma once

#include <cstdint>

namespace holdout {

class Mixer;

/// The system's sound output, fed by a mixer for as long as this object lives.
class SoundCard {
public:
    explicit SoundCard(Mixer& mixer);
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    /// False on a machine that has none.
    bool isOpen() const { return device_ != 0; }

private:
    bool started_ = false;
    std::uint32_t device_ = 0;
};

}  // namespace holdout
