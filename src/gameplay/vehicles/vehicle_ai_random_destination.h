#pragma once

#include <array>
#include <string_view>

#include "gameplay/vehicles/vehicle_ai.h"

namespace holdout::Zavtor::AI {

/// Keeps a computer-driven vehicle roaming: a new random destination every so often, and whenever it has come
/// near the last.
class VehicleAIRandomDestination : public Component {
public:
    enum class Modes { RelativePosition, WorldPosition };

    Modes RandomMode = Modes::RelativePosition;
    float RefreshRate = 10;        ///< s between new destinations.
    float RefreshByDistance = 10;  ///< m from the destination that count as there.
    float Range = 50;              ///< m: half the side of the square that destinations come from.
    Ref<VehicleAI> Vehicle;
    Vec3 RandomDestination{0};

    void Refresh();

    static void describe(Description<VehicleAIRandomDestination>& description);

private:
    void onStart() override;
    void onUpdate() override;
    void onDrawDebug(DebugDrawing& drawing) override;
};

constexpr auto namesOf(VehicleAIRandomDestination::Modes) {
    return std::to_array<std::string_view>({"RelativePosition", "WorldPosition"});
}

}  // namespace holdout::Zavtor::AI
