#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio.h"

namespace holdout {

/// The system's sound output, fed by a mixer for as long as this object lives.
class SoundCard : public SoundOutput {
public:
    /// Null on a machine that has none, where the game stays silent.
    static std::unique_ptr<SoundCard> open(Mixer& mixer);

    explicit SoundCard(Mixer& mixer);
    ~SoundCard() override;

    /// False on a machine that has none.
    bool isOpen() const { return device_ != 0; }

private:
    bool started_ = false;
    std::uint32_t device_ = 0;
};

}  // namespace holdout
