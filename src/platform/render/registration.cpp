/*
 * Adds the rendering components to the registry under the names by which scene data refers to
 * their classes, so a name changed here no longer matches the scenes that use it.
 */
#include "platform/render/registration.h"

#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/effects/particle_emitter.h"
#include "platform/render/effects/trail.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/registry.h"

namespace holdout {

void registerRenderComponents(Registry& registry) {
    registry.add<Atmosphere>("Atmosphere");
    registry.add<Camera>("Camera");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<ParticleEmitter>("ParticleEmitter");
    registry.add<Trail>("Trail");
}

}  // namespace holdout
