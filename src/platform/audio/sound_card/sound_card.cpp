#include "platform/audio/sound_card/sound_card.h"

#include <SDL.h>

#include "platform/audio/mixer.h"

namespace holdout {
namespace {

constexpr Uint16 bufferLength = 512;  ///< Samples: 12 ms between a shot and its sound.

void fillBuffer(void* mixer, Uint8* buffer, int bytes) {
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(buffer), count});
}

}  // namespace

std::unique_ptr<SoundCard> SoundCard::open(Mixer& mixer) {
    auto card = std::make_unique<SoundCard>(mixer);
    if (!card->isOpen()) card.reset();
    return card;
}

SoundCard::SoundCard(Mixer& mixer) : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // Opening the default device of a machine that has none fills the terminal with the sound system's
    // complaints, and the game stays silent either way.
    if (!started_ || SDL_GetNumAudioDevices(0) == 0) return;
    const SDL_AudioSpec format{.freq = sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = bufferLength,
                               .callback = fillBuffer,
                               .userdata = &mixer};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (isOpen()) SDL_PauseAudioDevice(device_, 0);
}

SoundCard::~SoundCard() {
    if (isOpen()) SDL_CloseAudioDevice(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace holdout
