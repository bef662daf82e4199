/*
 * Makes `NavigationMesh` known to the registry under the same name as its type.
 */
#include "platform/navigation/registration.h"

#include "platform/navigation/navigation_mesh.h"
#include "platform/scene/registry.h"

namespace holdout {

void registerNavigationComponents(Registry& registry) {
    registry.add<NavigationMesh>("NavigationMesh");
}

}  // namespace holdout
