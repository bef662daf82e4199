#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <span>
#include <vector>

#include "platform/physics/shape.h"
#include "platform/scene/object.h"

namespace holdout {

class Collider;

/// What stands behind an object of the Bullet world: a whole dynamic body, or one solid that follows its
/// object.
class Occupant {
public:
    /// Who moves it.
    enum class Motion {
        Scenery,    ///< Game code, seldom.
        Carried,    ///< A kinematic body, or the dynamic body that a trigger rides on.
        Simulated,  ///< Bullet.
    };

    struct Piece {
        Collider* collider = nullptr;
        Shape shape;  ///< Relative to the frame.
    };

    Occupant(const Occupant&) = delete;
    Occupant& operator=(const Occupant&) = delete;

    static Occupant& behind(const btCollisionObject& object) {
        return *static_cast<Occupant*>(object.getUserPointer());
    }
    static Occupant& behind(const btBroadphaseProxy& proxy) {
        return behind(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
    }

    const Object& object() const { return object_; }
    Motion motion() const { return motion_; }
    int layer() const { return layer_; }
    bool isTrigger() const { return trigger_; }

    /// Set when game code moves it, until the sleeping bodies in its way have been woken.
    bool disturbsSleepers = false;

    std::span<const Piece> pieces() const { return pieces_; }
    Shape worldShape(const Piece& piece) const { return piece.shape.placed(frame_); }

protected:
    Occupant(Object& object, Motion motion, bool trigger)
        : object_(object), motion_(motion), layer_(object.layer()), trigger_(trigger) {}
    ~Occupant() = default;

    Object& object_;
    Motion motion_;
    int layer_;
    bool trigger_;
    Pose frame_;  ///< Where the simulation has it, without scale.
    std::vector<Piece> pieces_;
    /// The layers of its pieces' objects as of the last build: a query for other layers passes it by unread.
    LayerMask pieceLayers_;
};

}  // namespace holdout
