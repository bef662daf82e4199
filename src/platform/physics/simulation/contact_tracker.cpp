/*
 * Turns the state after a step into contact events. update gathers solid contacts from Bullet's
 * manifolds and trigger overlaps from its list of pairs, keeping only those that someone listens
 * to. note gives each a key that stays the same from one update to the next, and raiseEvents
 * compares the sorted keys with those of the update before. Overlaps are told when they start and
 * end, collisions when they start and while they last.
 */
#include "platform/physics/simulation/contact_tracker.h"

#include <algorithm>

#include "platform/physics/rigid_body.h"
#include "platform/physics/simulation/bullet_world.h"
#include "platform/physics/simulation/collider_state.h"
#include "platform/physics/simulation/dynamic_body.h"

namespace holdout {
namespace {

// A body at rest keeps its contact while its gap wavers within this distance, instead of beginning
// it anew.
constexpr float touchingGap = 0.02F;  // m

/// Bullet's index of the part that touched means something only in a compound.
Collider& colliderOf(const btCollisionObject& object, int part) {
    const auto index = static_cast<std::size_t>(object.getCollisionShape()->isCompound() ? part : 0);
    // The pieces must stand in the same order as the children of the compound.
    return *Occupant::behind(object).pieces()[index].collider;
}

bool eitherIsHeard(const Collider& first, const Collider& second) {
    return ColliderState::of(first).isHeard() || ColliderState::of(second).isHeard();
}

// Two colliders without a body count as one here as well, since both bodies are null.
bool ofOneBody(const Collider& first, const Collider& second) {
    return ColliderState::of(first).body() == ColliderState::of(second).body();
}

/// A simulated body as the step began; a kinematic one as game code set it.
Vec3 velocityAsStruck(const RigidBody& body) {
    const DynamicBody* simulated = DynamicBody::of(body);
    return simulated != nullptr ? simulated->velocityBeforeStep() : body.velocity();
}

bool isInPlay(const Collider& collider) {
    return collider.isRunning() && !collider.object().isDoomed();
}

}  // namespace

void ContactTracker::update(BulletWorld& world) {
    // The old list keeps its sorted order, which the searches in raiseEvents need, and its storage
    // serves the next update.
    std::swap(current_, previous_);
    current_.clear();

    btDispatcher& dispatcher = *world.bullet().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        noteCollisions(*dispatcher.getManifoldByIndexInternal(i));
    }
    const btBroadphasePairArray& pairs = world.bullet().getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const Occupant& first = Occupant::behind(*pairs[i].m_pProxy0);
        const Occupant& second = Occupant::behind(*pairs[i].m_pProxy1);
        // The dispatcher turns trigger pairs away before it asks about ignored ones, so that is
        // asked here.
        if ((first.isTrigger() || second.isTrigger()) && !world.ignores(first, second)) {
            noteOverlaps(first, second);
        }
    }

    // A collider with several shapes can meet another in several manifolds. Equal keys end up side
    // by side, and the one noted first is kept.
    std::ranges::stable_sort(current_, {}, &Contact::key);
    const auto sameKey = [](const Contact& a, const Contact& b) { return a.key == b.key; };
    current_.erase(std::unique(current_.begin(), current_.end(), sameKey), current_.end());
    raiseEvents();
}

void ContactTracker::noteCollisions(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() > touchingGap) continue;
        Collider& first = colliderOf(*manifold.getBody0(), point.m_index0);
        Collider& second = colliderOf(*manifold.getBody1(), point.m_index1);
        if (eitherIsHeard(first, second)) {
            note(first, second, fromBullet(point.getPositionWorldOnB()), fromBullet(point.m_normalWorldOnB));
        }
        // One point within reach is enough, so a manifold gives at most one contact.
        return;
    }
}

void ContactTracker::noteOverlaps(const Occupant& first, const Occupant& second) {
    for (const Occupant::Piece& a : first.pieces()) {
        for (const Occupant::Piece& b : second.pieces()) {
            // The exact test costs the most and comes last.
            if (eitherIsHeard(*a.collider, *b.collider) && !ofOneBody(*a.collider, *b.collider) &&
                overlap(first.worldShape(a), second.worldShape(b))) {
                note(*a.collider, *b.collider, Vec3(0), Vec3(0));
            }
        }
    }
}

void ContactTracker::note(Collider& first, Collider& second, const Vec3& point, const Vec3& normal) {
    const std::uint64_t older = ColliderState::of(first).number();
    const std::uint64_t newer = ColliderState::of(second).number();
    // The same two colliders may come in either order, and only a fixed one gives them a lasting
    // key. The normal points toward the first, so it turns with the swap.
    if (older > newer) return note(second, first, point, -normal);
    const bool isOverlap = first.isTrigger() || second.isTrigger();
    // The older number sits above bit 32, the newer in bits 1 to 32 and the kind in bit 0. An
    // overlap of colliders 2 and 5 gives 2 * 2^33 + 10 + 1, so contacts sort by older collider,
    // then by newer.
    const std::uint64_t key = older << 33U | newer << 1U | (isOverlap ? 1U : 0U);
    current_.push_back({key, isOverlap, first, second, point, normal});
}

void ContactTracker::raiseEvents() const {
    // Exits go out before anything new is told. A collision that ends is passed over.
    for (const Contact& contact : previous_) {
        if (contact.isOverlap && !std::ranges::binary_search(current_, contact.key, {}, &Contact::key)) {
            raise(ContactEvent::Exit, contact);
        }
    }
    for (const Contact& contact : current_) {
        // Asked for each contact in turn, since a listener told a moment ago may have stopped or
        // doomed a collider.
        if (!isInPlay(*contact.first) || !isInPlay(*contact.second)) continue;
        if (!std::ranges::binary_search(previous_, contact.key, {}, &Contact::key)) {
            raise(contact.isOverlap ? ContactEvent::Enter : ContactEvent::Begin, contact);
        } else if (!contact.isOverlap) {
            raise(ContactEvent::Stay, contact);
        }
    }
}

void ContactTracker::raise(ContactEvent event, const Contact& contact) {
    // A contact of the last update may have lost a collider since, and its exit is then not told.
    if (!contact.first || !contact.second) return;
    const auto partyOf = [](const Collider& collider) {
        RigidBody* body = ColliderState::of(collider).body();
        // Without a body there is nothing that moves by the simulation, so the velocity is zero.
        return ContactParty{collider.object(), body, body != nullptr ? velocityAsStruck(*body) : Vec3(0)};
    };
    announce(event, partyOf(*contact.first), partyOf(*contact.second), contact.point, contact.normal);
}

}  // namespace holdout
