#pragma once

#include "platform/audio/audio_source.h"

namespace holdout {

/// Buttons that pay coins.
class coin : public Component {
public:
    void p250_coin();
    /// Pays 350, whatever its name says.
    void p500_coin();
    void p100000_coin();

    static void describe(Description<coin>& description);
};

/// Pays for a win, the first time its object is shown.
class Coin_Win : public Component {
private:
    void onStart() override;
};

/// Pays for a kill, with a jingle.
class Enemy10Coin : public Component {
public:
    Sound Get;
    Ref<AudioSource> audioSource;

    void GetCoin10();

    static void describe(Description<Enemy10Coin>& description);

private:
    void onStart() override { audioSource = object().get<AudioSource>(); }
};

}  // namespace holdout
