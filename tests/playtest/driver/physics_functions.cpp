/*
 * Gives scripts `bodies()`, the body count of the current scene's physics system, read afresh at
 * each call.
 */
#include "platform/physics/physics.h"
#include "playtest/driver/script.h"

namespace holdout {

void definePhysicsFunctions(Script& script) {
    HeadlessGame& game = script.game();
    script.define("bodies", [&](Call& call) { call.give(game.scene().system<Physics>().bodyCount()); });
}

}  // namespace holdout
