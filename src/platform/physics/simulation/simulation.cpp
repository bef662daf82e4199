/*
 * Runs one fixed physics step and keeps Bullet, the bodies and the colliders in agreement around
 * it. Game code's changes collect in unplaced and hasStaleBodies until settle() works them off.
 * step() relies on its order: bodies begin, changes settle, sleepers wake, wheels get their
 * controls, Bullet advances, and then the results are read back.
 */
#include "platform/physics/simulation/simulation.h"

#include "platform/physics/simulation/dynamic_body.h"

namespace holdout {

void Simulation::applyChanges() {
    for (const Ref<Collider>& collider : unplaced) {
        if (collider) ColliderState::of(*collider).place();
    }
    unplaced.clear();
    // The flag is lowered before the loop, so one raised during a rebuild survives for the next
    // settle().
    if (!std::exchange(hasStaleBodies, false)) return;
    for (DynamicBody* body : bodies) body->rebuildIfRequested();
}

void Simulation::followObjects() {
    settle();
    for (ColliderState* collider : scenery) collider->follow();
    for (ColliderState* collider : carried) collider->follow();
}

void Simulation::step() {
    for (DynamicBody* body : bodies) body->beginStep();
    settle();
    wakeDisturbed();
    for (DynamicBody* body : bodies) body->driveWheels();
    // With 0 substeps allowed, Bullet advances by exactly this time in one go and keeps no
    // remainder.
    world.bullet().stepSimulation(GameTime::fixedStep, 0);
    for (DynamicBody* body : bodies) body->endStep();
    for (DynamicBody* body : bodies) body->reportWheels();
    for (ColliderState* collider : carried) collider->follow();
    contacts_.update(world);
}

void Simulation::showPoses(float share) {
    for (DynamicBody* body : bodies) body->show(share);
}

void Simulation::wakeDisturbed() {
    const btBroadphasePairArray& pairs = world.bullet().getPairCache()->getOverlappingPairArray();
    const auto forBothSides = [&](auto visit) {
        for (int i = 0; i < pairs.size(); ++i) {
            visit(*pairs[i].m_pProxy0, *pairs[i].m_pProxy1);
            visit(*pairs[i].m_pProxy1, *pairs[i].m_pProxy0);
        }
    };
    forBothSides([](const btBroadphaseProxy& mover, const btBroadphaseProxy& sleeper) {
        const Occupant& moved = Occupant::behind(mover);
        if (moved.disturbsSleepers && !moved.isTrigger()) {
            static_cast<btCollisionObject*>(sleeper.m_clientObject)->activate();
        }
    });
    // A separate pass, because one mover may be in several pairs: lowering its flag earlier would
    // leave its later neighbours asleep.
    forBothSides([](const btBroadphaseProxy& mover, const btBroadphaseProxy& /*sleeper*/) {
        Occupant::behind(mover).disturbsSleepers = false;
    });
}

}  // namespace holdout
