#pragma once

#include "platform/physics/rigid_body.h"

namespace holdout {
class Character;
}

namespace holdout::Zavtor::PhysicsScripts {

/// A barrel's blast: it throws bodies away a moment later, hurts characters by distance where nothing stands
/// in between, and sets off every bomb in its reach.
class ExplosionBom : public Component {
public:
    bool ExplodeOnAwake = false;
    float ExplosionForce = 5;
    float ExplosionUpForce = 3;
    float ExplosionRadious = 5;  ///< m: of the push, of the damage and of its fall-off.
    bool DamageCharacters = false;
    LayerMask CharacterLayer;
    float Damage = 100;  ///< At the centre; a tenth of it at the edge.

    void Explode();
    /// The delayed push, as an impulse.
    void doExplosionForce();
    /// An immediate, continuous push with these values.
    void AddExplode(float ExplosionForce, float ExplosionUpForce, float ExplosionRadious);

    /// The whole damage at distance `d`, before it is cut to a whole number.
    static float falloff(float Damage, float radius, float d);

    static void describe(Description<ExplosionBom>& description);

private:
    void onStart() override;
    void onDrawDebug(DebugDrawing& drawing) override;
    void pushAll(float force, float up, float radius, Push kind);
    void hurt(Character& character);
    bool canSee(const Character& character);
    float damageAt(const Vec3& position) const;
};

}  // namespace holdout::Zavtor::PhysicsScripts
