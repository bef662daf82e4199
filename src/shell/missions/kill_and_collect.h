#pragma once

#include "platform/audio/audio_source.h"
#include "platform/physics/contact_listener.h"

namespace holdout {

/// The collection mission: counts pick-ups and shows the win panel once there are enough.
class _countItem : public Component {
public:
    Ref<Object> ItemScore;
    Ref<Object> WinPanal;
    int Score = 0;
    int total = 0;
    Sound Item;
    Ref<AudioSource> audioSource;

    void ItemCount();

    static void describe(Description<_countItem>& description);

private:
    void onStart() override;
    Routine ShowMenuWin();
};

/// A pick-up of the collection mission, taken by the player's touch.
class _collectItem : public Component, public ContactListener {
public:
    Ref<_countItem> CItem;

    static void describe(Description<_collectItem>& description);

private:
    void onStart() override;
    void onTriggerEnter(Object& other) override;
};

/// The kill mission: counts kills and shows the win panel once there are enough.
class _WinOnKills : public Component {
public:
    static inline Ref<_WinOnKills> instance;

    Ref<Object> KillScore;
    Ref<Object> WinPanel;
    Ref<Object> TimeupPane;
    int Score = 0;
    int total = 0;

    void KillEnemyCount();
    void NextLevelFun();

    static void describe(Description<_WinOnKills>& description);

private:
    void onCreate() override { instance = this; }
    Routine ShowMenuWin();
};

/// Hands a zombie's death to the kill mission; the scene binds it to the death event.
class _Count_Kill : public Component {
public:
    void Kill_Zombie() { _WinOnKills::instance->KillEnemyCount(); }

    static void describe(Description<_Count_Kill>& description);
};

}  // namespace holdout
