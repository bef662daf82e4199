#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace holdout {
class CameraController;
}

namespace holdout::Zavtor::CameraSystems {

/// Sits on the camera controller and, while a target of a listed tag lies under the screen's centre, turns
/// the view toward it a little each frame: enough to help, never enough to fight the hand.
class CameraAimAssistent : public Component {
public:
    /// A tag that draws the aim, and how far above its object's origin to aim.
    struct TargetTagOffset {
        std::string Tag = "Enemy";
        float UpOffset = 0;

        /// The offset of the first entry with the object's tag; 0 without an object or a matching entry.
        static float GetUpOffset(const std::vector<TargetTagOffset>& targetTagList, const Object* objectTag);
        static void describe(Description<TargetTagOffset>& description);
    };

    Ref<CameraController> targetCamera;
    float DistanceToDetect = 50;  ///< m of the centre ray.
    float AssistentForce = 3;     ///< Share of the remaining angle closed a second.
    LayerMask TargetLayer;
    std::vector<TargetTagOffset> TargetsTagsAndOffsets{{"Enemy", 1}};
    std::vector<std::string> AllTags;
    Ref<Object> ObjectInCameraCenter;

    float UpOffset() const {
        return TargetTagOffset::GetUpOffset(TargetsTagsAndOffsets, ObjectInCameraCenter.get());
    }

    /// Turns `from` toward `to` by a share of the shorter arc, in degrees.
    static float turned(float from, float to, float share);

    static void describe(Description<CameraAimAssistent>& description);

private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace holdout::Zavtor::CameraSystems
