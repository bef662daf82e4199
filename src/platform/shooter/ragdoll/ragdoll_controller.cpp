#include "platform/shooter/ragdoll/ragdoll_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/description.h"
#include "platform/shooter/health/health.h"

namespace holdout {
namespace {

using Kind = JointLimits::Kind;

/// A bone's share of the body and how it may turn on the bone above it. A limb's frame runs along the limb,
/// down from the joint unless `pointsUp`; `lean` tilts the middle of a ball joint's cone forward, since hips
/// and shoulders swing much further forward than back.
struct LimbJoint {
    std::string_view name;
    float mass;   // kg
    bool slumps;  // tipped back as the body goes limp
    bool pointsUp;
    float lean;  // degrees
    JointLimits limits;
};

constexpr JointLimits ball(float forward, float side, float twist) {
    return {Kind::Ball, forward, side, twist, 0, 0};
}
constexpr JointLimits hinge(float lowest, float highest) {
    return {Kind::Hinge, 0, 0, 0, lowest, highest};
}

// A knee folds the shin back and an elbow the forearm forward; neither straightens past straight.
constexpr JointLimits shoulder = ball(85, 80, 45);
constexpr JointLimits elbow = hinge(-140, 3);
constexpr JointLimits hip = ball(70, 30, 30);
constexpr JointLimits knee = hinge(-3, 135);
constexpr float shoulderLean = 35;  // degrees
constexpr float hipLean = 45;       // degrees

constexpr auto limbs = std::to_array<LimbJoint>({
    {"Hips", 12, false, true, 0, {}},
    {"Chest", 16, true, true, 0, ball(35, 30, 35)},
    {"Head", 5, true, true, 0, ball(45, 40, 60)},
    {"LeftUpperArm", 2.5F, false, false, shoulderLean, shoulder},
    {"RightUpperArm", 2.5F, false, false, shoulderLean, shoulder},
    {"LeftLowerArm", 1.8F, false, false, 0, elbow},
    {"RightLowerArm", 1.8F, false, false, 0, elbow},
    {"LeftUpperLeg", 8, false, false, hipLean, hip},
    {"RightUpperLeg", 8, false, false, hipLean, hip},
    {"LeftLowerLeg", 4.5F, false, false, 0, knee},
    {"RightLowerLeg", 4.5F, false, false, 0, knee},
});
constexpr LimbJoint otherBone{"", 2, false, false, 0, ball(40, 40, 30)};

const LimbJoint& limbOf(const Object& bone) {
    const auto found = std::ranges::find(limbs, std::string_view(bone.name()), &LimbJoint::name);
    return found != limbs.end() ? *found : otherBone;
}

constexpr float limbDrag = 0.05F;  // of the speed, each second
constexpr float limbSpin = 0.5F;   // of the spin, each second: limbs do not whirl like wheels
// A pile of jointed limbs trembles a little for ever: slower than this, Bullet lets it sleep, and a body
// whose parts all stay this close to where they were a moment before is laid to rest.
constexpr float restingLimb = 0.4F;    // m/s
constexpr float restingLimbSpin = 45;  // degrees a second
constexpr float restingDrift = 0.03F;  // m
constexpr float fastestStart = 12;     // m/s; a frame's jump of the animation is no throw
constexpr float slumpSpeed = 0.8F;     // m/s backward given to the upper body

/// The joint's axes in a bone's space: x along the limb, y forward.
Quat limbFrame(bool pointsUp) {
    const Vec3 along = pointsUp ? worldUp : -worldUp;
    const Vec3 ahead = worldForward;
    return glm::quat_cast(glm::mat3(along, ahead, glm::cross(along, ahead)));
}

/// The rotation from one orientation to the next, as degrees a second about each world axis.
Vec3 spinBetween(const Quat& from, const Quat& to, float seconds) {
    Quat turn = glm::normalize(to * glm::conjugate(from));
    if (turn.w < 0) turn = -turn;
    const float angle = 2 * std::acos(std::clamp(turn.w, -1.0F, 1.0F));
    const Vec3 axis{turn.x, turn.y, turn.z};
    if (glm::length(axis) < 1e-6F) return Vec3(0);
    return glm::normalize(axis) * glm::degrees(angle) / seconds;
}

}  // namespace

void RagdollController::describe(Description<RagdollController>& description) {
    description.field("restSeconds", &RagdollController::restSeconds)
        .readOnly("isRagdolled", &RagdollController::isRagdolled)
        .readOnly("isResting", &RagdollController::isResting)
        .readOnly("movingParts", &RagdollController::movingParts)
        .handler("goLimp", &RagdollController::goLimp)
        .handler("wake", &RagdollController::wake);
}

void RagdollController::onCreate() {
    for (const Ref<Collider>& collider : object().getAllBelow<Collider>()) {
        if (collider->object().layer() == layer::bone) parts_.push_back({&collider->object()});
    }
    // Parents come first in the list, and the hierarchy is flattened when the figure goes limp.
    const auto linkOf = [&](Object& each, const auto& self) -> int {
        if (&each == &object()) return -1;
        const auto found =
            std::ranges::find(links_, &each, [](const Link& link) { return link.object.get(); });
        if (found != links_.end()) return static_cast<int>(found - links_.begin());
        const int parent = self(*each.parent(), self);
        links_.push_back({&each, parent, {}});
        return static_cast<int>(links_.size()) - 1;
    };
    for (Part& part : parts_) {
        part.link = linkOf(*part.bone, linkOf);
        for (const Object* each = part.bone->parent(); each != nullptr && part.above < 0;
             each = each->parent()) {
            const auto found =
                std::ranges::find(parts_, each, [](const Part& other) { return other.bone.get(); });
            if (found != parts_.end()) part.above = static_cast<int>(found - parts_.begin());
        }
    }
}

void RagdollController::onUpdate() {
    if (state_ == State::Animated) sample();
}

void RagdollController::sample() {
    sampledRoot_ = object().pose();
    for (Link& link : links_) {
        if (link.object)
            link.local = {link.object->localPosition(), link.object->localRotation(),
                          link.object->localScale()};
    }
    sampledAt_ = static_cast<float>(time().now());
}

std::vector<Pose> RagdollController::sampledPoses() const {
    std::vector<Pose> world;
    world.reserve(links_.size());
    for (const Link& link : links_) {
        const Pose& above = link.parent < 0 ? sampledRoot_ : world[static_cast<std::size_t>(link.parent)];
        world.push_back({above.position + above.rotation * (above.scale * link.local.position),
                         above.rotation * link.local.rotation, above.scale * link.local.scale});
    }
    return world;
}

int RagdollController::movingParts() const {
    return static_cast<int>(std::ranges::count_if(parts_, [](const Part& part) {
        return part.body && !part.body->isKinematic() && !part.body->isSleeping();
    }));
}

void RagdollController::goLimp() {
    if (state_ == State::Ragdolled || parts_.empty()) return;
    state_ = State::Ragdolled;
    // The bones are left as the animation last put them.
    if (auto* animator = object().find<Animator>()) animator->setEnabled(false);
    const float seconds = static_cast<float>(time().now()) - sampledAt_;
    const std::vector<Pose> before = sampledPoses();
    // Each part is moved by the simulation alone, so none may ride on another: they hang from the figure
    // that the first part hangs from, and the bones without a collider stay on theirs.
    Object& figure = *parts_.front().bone->parent();
    for (Part& part : parts_) {
        if (part.bone && part.bone->parent() != &figure) part.bone->setParent(figure);
    }
    for (Part& part : parts_) {
        if (part.bone) loosen(part, before[static_cast<std::size_t>(part.link)], seconds);
    }
    join();
    tip();
}

// A sitting or kneeling body could balance on its hips for ever: the upper body is tipped back a little, and
// the blow that killed it pushes where it landed.
void RagdollController::tip() {
    const Vec3 back = -object().forward() * slumpSpeed;
    for (const Part& part : parts_) {
        if (part.body && limbOf(*part.bone).slumps) part.body->setVelocity(part.body->velocity() + back);
    }
    const Health* health = object().find<Health>();
    if (health == nullptr || health->lastDamage().push == Vec3(0)) return;
    const Damage& blow = health->lastDamage();
    const auto nearest = std::ranges::min_element(parts_, {}, [&](const Part& part) {
        return part.bone ? glm::distance(part.bone->position(), blow.point) : INFINITY;
    });
    if (nearest->body) nearest->body->setVelocity(nearest->body->velocity() + blow.push);
}

void RagdollController::loosen(Part& part, const Pose& before, float seconds) {
    Object& bone = *part.bone;
    bone.setLayer(layer::corpse);
    RigidBody* body = bone.find<RigidBody>();
    if (body == nullptr) body = &bone.add<RigidBody>();
    part.body = body;
    body->setMass(limbOf(bone).mass);
    body->setDrag(limbDrag, limbSpin);
    body->setRestingSpeeds(restingLimb, restingLimbSpin);
    body->setKinematic(false);
    if (auto* collider = bone.find<Collider>()) {
        collider->setEnabled(true);
        collider->reshape();
    }
    if (seconds <= 0) return;
    Vec3 velocity = (bone.position() - before.position) / seconds;
    if (glm::length(velocity) > fastestStart) velocity *= fastestStart / glm::length(velocity);
    body->setVelocity(velocity);
    body->setAngularVelocity(spinBetween(before.rotation, bone.rotation(), seconds));
}

// Each part hangs from the nearest part above it in the skeleton, at the place where its bone begins. At rest
// a bone stands as the one above it, so the frame seen from above is the child's frame as it would be there.
void RagdollController::join() {
    joints_.clear();
    for (const Part& part : parts_) {
        if (part.above < 0 || !part.body || !part.bone) continue;
        const Part& above = parts_[static_cast<std::size_t>(part.above)];
        if (!above.body || !above.bone) continue;
        const LimbJoint& limb = limbOf(*part.bone);
        const Quat frame = limbFrame(limb.pointsUp);
        const Quat leaning = frame * rotationAbout(worldForward, limb.lean);
        joints_.push_back(std::make_unique<BodyJoint>(*above.body, *part.body, part.bone->position(),
                                                      above.bone->rotation() * leaning,
                                                      part.bone->rotation() * frame, limb.limits));
    }
}

void RagdollController::onFixedUpdate() {
    if (state_ != State::Ragdolled) return;
    // Whatever woke a part, a push, a blast or a wheel, the whole figure takes to the ground again.
    if (resting_) {
        if (movingParts() > 0) wake();
        return;
    }
    // Bullet lets a body sleep only once every one of its pieces has kept still for two seconds together,
    // which a heap of limbs trembling against its joints' limits may never do: what counts is that no part
    // has gone anywhere for a while.
    asleepFor_ += time().delta();
    if (asleepFor_ < restSeconds) return;
    const bool stayed = std::ranges::all_of(parts_, [](const Part& part) {
        return !part.bone || glm::distance(part.bone->position(), part.restedAt) < restingDrift;
    });
    if (stayed) return settleForGood();
    asleepFor_ = 0;
    for (Part& part : parts_) {
        if (part.bone) part.restedAt = part.bone->position();
    }
}

// Asleep, the parts still cost Bullet a pair with each piece of ground that they lie on. On the resting layer
// they pair with nothing but vehicles, which wake them by touch.
void RagdollController::settleForGood() {
    for (Part& part : parts_) {
        if (!part.body) continue;
        part.bone->setLayer(layer::corpseAtRest);
        part.body->fallAsleep();
    }
    resting_ = true;
    asleepFor_ = 0;
}

void RagdollController::wake() {
    if (!resting_) return;
    resting_ = false;
    for (Part& part : parts_) {
        if (!part.body) continue;
        part.bone->setLayer(layer::corpse);
        part.body->fallAsleep(false);
    }
}

void RagdollController::strike(const Collider& part, const Vec3& impulse, const Vec3& point) {
    if (state_ != State::Ragdolled) return;
    wake();
    if (RigidBody* body = part.body()) body->pushAt(impulse, point, Push::Impulse);
}

}  // namespace holdout
