#pragma once

#include <vector>

#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"

namespace holdout {

class MeshRenderer;

/// Removes its object after a span of game time.
class Destroy_Timer : public Component {
public:
    int Timer_Destroy_Delay = 0;  ///< Seconds.

    static void describe(Description<Destroy_Timer>& description);

private:
    void onStart() override { startRoutine(Destroy_Object()); }
    Routine Destroy_Object();
};

/// Hides its object's mesh in play, and leaves its colliders and components working.
class DisableOnGame : public Component {
public:
    Ref<MeshRenderer> m_render;

    static void describe(Description<DisableOnGame>& description);

private:
    void onCreate() override;
};

/// Draws its objects after the others of their queue, so that their mask material hides what lies behind.
class _MskObject : public Component {
public:
    std::vector<Ref<Object>> maskObj;

    static void describe(Description<_MskObject>& description);

private:
    void onStart() override;
};

/// Keeps a zombie spawner running only while the player is inside its volume.
class Trigger_Zombie : public Component, public ContactListener {
public:
    Ref<Object> Spawner_Zombie;

    static void describe(Description<Trigger_Zombie>& description);

private:
    void onTriggerEnter(Object& other) override;
    void onTriggerExit(Object& other) override;
};

/// Shows the level's display a moment after the start, once the player's rig has been chosen.
class UserInterface_Wait_Start : public Component {
public:
    Ref<Object> User_Interface;

    static void describe(Description<UserInterface_Wait_Start>& description);

private:
    void onStart() override { startRoutine(_startCamera()); }
    Routine _startCamera();
};

}  // namespace holdout
