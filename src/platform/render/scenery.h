#pragma once

#include <vector>

#include "platform/scene/scene.h"

namespace holdout {

class Atmosphere;
class Camera;
class MeshRenderer;
class Trail;

/// The running components that make up a scene's picture, each in the order of enabling. They enter and leave
/// by themselves, so hidden things cost a frame nothing.
class Scenery : public System {
public:
    explicit Scenery(Scene& /*scene*/) {}

    std::vector<Camera*> cameras;
    std::vector<Atmosphere*> atmospheres;
    std::vector<MeshRenderer*> meshes;
    std::vector<Trail*> trails;
};

}  // namespace holdout
