#pragma once

#include "platform/scene/component.h"

namespace holdout {

class Animator;
class CameraController;
class Character;
class Collider;
class RigidBody;

/// The base of an ability that sits on a character's object.
class CharacterAction : public Component {
protected:
    CharacterAction() = default;

    /// A subclass that overrides it calls this one first.
    void onCreate() override;

    bool hasCharacter() const { return static_cast<bool>(character_); }
    Character& character() const;
    /// These are null where the character has none.
    Animator* animator() const;
    RigidBody* body() const;
    Collider* collider() const;
    CameraController* cameraController() const;

    /// False while time is frozen, the character is dead or the scene has switched its input off. Ask before
    /// acting on a button.
    bool acceptsInput() const;

private:
    Ref<Character> character_;
};

}  // namespace holdout
