/*
 * Prepares a character's bones to take hits, once, when the component is created. The walk down
 * from the hips picks the bones that qualify and gives each a body part and a kinematic rigid
 * body; a second pass looks up each bone's name and sets the multiplier of its region. AllParts is
 * gathered afterwards, so that it includes the parts just added.
 */
#include "gameplay/body/damageable_body.h"

#include <array>

#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/description.h"

namespace holdout::Zavtor::ArmorSystem {
namespace {

enum class Region { Torso, Head, Legs, Arms, Other };

// Matches the bone's whole name against the table, so the rig's objects must carry exactly these
// names. "LeftHand" gives Arms, while a name such as "Neck" is not listed and gives Other.
Region regionOf(const Object& bone) {
    using Named = std::pair<std::string_view, Region>;
    static constexpr auto regions = std::to_array<Named>({
        {"Hips", Region::Torso},
        {"Spine", Region::Torso},
        {"Chest", Region::Torso},
        {"UpperChest", Region::Torso},
        {"Head", Region::Head},
        {"LeftUpperLeg", Region::Legs},
        {"LeftLowerLeg", Region::Legs},
        {"LeftFoot", Region::Legs},
        {"RightUpperLeg", Region::Legs},
        {"RightLowerLeg", Region::Legs},
        {"RightFoot", Region::Legs},
        {"LeftUpperArm", Region::Arms},
        {"LeftLowerArm", Region::Arms},
        {"LeftHand", Region::Arms},
        {"RightUpperArm", Region::Arms},
        {"RightLowerArm", Region::Arms},
        {"RightHand", Region::Arms},
    });
    for (const auto& [name, region] : regions) {
        if (bone.name() == name) return region;
    }
    return Region::Other;
}

}  // namespace

void DamageableBody::onCreate() {
    if (Animator* animator = object().find<Animator>()) {
        DistributeDamageableComponentsInTheBody(*animator, HeadDamageIntensity, TorsoDamageIntensity,
                                                LegsDamageIntensity, ArmsDamageIntensity);
    } else {
        log().error(
            "Damageable Body: Could not find the Animator, without it it is not possible to distribute the "
            "bones "
            "normally");
    }
    // Runs even without an Animator, and then holds just the parts that were already there. It
    // searches below this object rather than taking the list returned above, so a part placed by
    // hand outside the hips is found too.
    AllParts = object().getAllBelow<BodyPart>();
}

std::vector<Ref<BodyPart>> DamageableBody::DistributeDamageableComponentsInTheBody(
    Animator& animator, float HeadValue, float TorsoValue, float LegValue, float ArmValue) {
    std::vector<Ref<BodyPart>> parts;
    Object& hips = animator.bone(Bone::Hips);
    hips.visitAll([&](Object& bone) {
        // A bone must be shown, on the bone layer and have a collider; one that fails is left as
        // it was, but the walk still goes on to the others.
        if (!bone.isShown() || bone.layer() != layer::bone || bone.find<Collider>() == nullptr) return;
        BodyPart* part = bone.find<BodyPart>();
        // Existing components are reused, so running this twice on a body adds no second part or
        // rigid body.
        if (part == nullptr) part = &bone.add<BodyPart>();
        RigidBody* body = bone.find<RigidBody>();
        if (body == nullptr) body = &bone.add<RigidBody>();
        // Kinematic, so that forces and gravity do not pull the bone away from its animated pose.
        body->setKinematic(true);
        body->setCollisionDetection(CollisionDetection::ContinuousSpeculative);
        parts.emplace_back(part);
    });
    for (const Ref<BodyPart>& part : parts) {
        switch (regionOf(part->object())) {
            case Region::Torso:
                part->multiplier = TorsoValue;
                break;
            case Region::Head:
                part->multiplier = HeadValue;
                break;
            case Region::Legs:
                part->multiplier = LegValue;
                break;
            case Region::Arms:
                part->multiplier = ArmValue;
                break;
            // The part keeps the multiplier it had, yet is still in the returned list.
            case Region::Other:
                break;
        }
    }
    return parts;
}

void DamageableBody::describe(Description<DamageableBody>& description) {
    description.field("HeadDamageIntensity", &DamageableBody::HeadDamageIntensity)
        .field("TorsoDamageIntensity", &DamageableBody::TorsoDamageIntensity)
        .field("LegsDamageIntensity", &DamageableBody::LegsDamageIntensity)
        .field("ArmsDamageIntensity", &DamageableBody::ArmsDamageIntensity)
        .field("AllParts", &DamageableBody::AllParts);
}

}  // namespace holdout::Zavtor::ArmorSystem
