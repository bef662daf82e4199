/*
 * Casts a ray from the camera's eye each frame and, when it meets an object with a listed tag,
 * moves the controller's yaw and pitch targets part of the way toward it. The object met is kept
 * in ObjectInCameraCenter, which UpOffset() reads, so it has to be stored before the aim point is
 * worked out. onStart fills the tag list that onUpdate checks.
 */
#include "gameplay/aiming/aim_assistant.h"

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/description.h"
#include "platform/shooter/camera/camera_controller.h"

namespace holdout::Zavtor::CameraSystems {

float CameraAimAssistent::TargetTagOffset::GetUpOffset(const std::vector<TargetTagOffset>& targetTagList,
                                                       const Object* objectTag) {
    if (objectTag == nullptr) return 0;
    // Order matters: of two entries for one tag, the later is never reached.
    for (const TargetTagOffset& entry : targetTagList) {
        if (objectTag->hasTag(entry.Tag)) return entry.UpOffset;
    }
    return 0;
}

void CameraAimAssistent::TargetTagOffset::describe(Description<TargetTagOffset>& description) {
    description.field("Tag", &TargetTagOffset::Tag).field("UpOffset", &TargetTagOffset::UpOffset);
}

float CameraAimAssistent::turned(float from, float to, float share) {
    // From 350 to 10 with a share of 0.25, the arc is 20 and the result 355. The clamp keeps a
    // long frame from carrying the view past the target.
    return from + clamp01(share) * deltaAngle(from, to);
}

void CameraAimAssistent::onStart() {
    targetCamera = object().find<CameraController>();
    // AllTags is rebuilt from the list, so whatever it held before the start is dropped.
    AllTags.clear();
    for (const TargetTagOffset& entry : TargetsTagsAndOffsets) AllTags.push_back(entry.Tag);
}

void CameraAimAssistent::onUpdate() {
    const Object& eye = targetCamera->camera->object();
    const auto hit = system<Physics>().raycast({eye.position(), eye.forward()}, DistanceToDetect,
                                               {TargetLayer, Triggers::Ignore});
    ObjectInCameraCenter = hit ? &hit->object() : nullptr;
    if (!ObjectInCameraCenter) return;
    if (std::find(AllTags.begin(), AllTags.end(), ObjectInCameraCenter->tag()) == AllTags.end()) return;
    // The height is measured along this component's own up, not the target's.
    const Vec3 aim = ObjectInCameraCenter->position() + object().up() * UpOffset();
    const Vec3 angles = toEuler(lookRotation(directionOf(aim - eye.position())));
    // With a force of 3 and a frame of 0.02 s, the share is 0.06.
    const float share = AssistentForce * time().delta();
    targetCamera->yawTarget = turned(targetCamera->yawTarget, angles.y, share);
    targetCamera->pitchTarget = turned(targetCamera->pitchTarget, angles.x, share);
}

void CameraAimAssistent::describe(Description<CameraAimAssistent>& description) {
    description.field("targetCamera", &CameraAimAssistent::targetCamera)
        .field("DistanceToDetect", &CameraAimAssistent::DistanceToDetect)
        .field("AssistentForce", &CameraAimAssistent::AssistentForce)
        .field("TargetLayer", &CameraAimAssistent::TargetLayer)
        .field("TargetsTagsAndOffsets", &CameraAimAssistent::TargetsTagsAndOffsets)
        .field("AllTags", &CameraAimAssistent::AllTags)
        .field("ObjectInCameraCenter", &CameraAimAssistent::ObjectInCameraCenter)
        .readOnly("UpOffset", &CameraAimAssistent::UpOffset)
        .function("TargetTagOffset.GetUpOffset", {"targetTagList", "objectTag"});
}

}  // namespace holdout::Zavtor::CameraSystems
