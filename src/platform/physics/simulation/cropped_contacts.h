#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace holdout {

/// Bullet's step that finds the contact points of a pair, with a large box first cut down to the part near
/// the other body. In single precision its solver for round shapes goes wrong against a floor a hundred
/// metres wide: things would tremble on it, or sink through.
void findCroppedContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                         const btDispatcherInfo& info);

}  // namespace holdout
