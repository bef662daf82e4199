#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/bone.h"
#include "platform/animation/parameters.h"
#include "platform/animation/states/footwork.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace holdout {

class InverseKinematics;
class LayerPlayer;
class StateBehaviour;
struct AnimationSet;

/// Poses the humanoid skeleton below its object. Each layer rests in the first of its states whose conditions
/// the parameters meet, or in none; `play` interrupts that. Disabled, it leaves the bones alone.
class Animator : public Component {
public:
    std::shared_ptr<const AnimationSet> animations;
    /// Set on the player: characters far from this one are posed less often.
    bool isViewpoint = false;

    Animator();
    ~Animator() override;

    /// Usable from any `onCreate`. Throws `MissingReference` if the skeleton lacks it.
    Object& bone(Bone bone);
    /// The middle of the fist, where an item is held: z along the barrel, y toward the thumb.
    Object& grip(Side side);

    void set(AnimatorParameter parameter, float value) { parameters_[parameter] = value; }
    void set(AnimatorParameter parameter, bool value) { set(parameter, value ? 1.0F : 0.0F); }
    void setHold(HoldPose hold) { set(AnimatorParameter::Hold, static_cast<float>(hold)); }
    float get(AnimatorParameter parameter) const { return parameters_[parameter]; }

    /// Weights start at 1. A layer that the set lacks ignores changes.
    void setLayerWeight(int layer, float weight);
    void resetLayerWeights();

    /// Fades to a state, which plays once from `normalisedTime`; then the layer goes back to rest. A
    /// `seconds` above 0 stretches the whole state to that length. Throws `std::invalid_argument` for an
    /// unknown state.
    void play(std::string_view state, int layer, float normalisedTime = 0, float seconds = 0);
    /// Empty while the layer is in no state.
    std::string_view stateName(int layer) const;
    /// How far the layer is through its state, 0..1. In a gait the left foot lands at 0 and the right at 0.5.
    float normalisedTime(int layer) const;

    /// How the played states would move the character, in world space and m/s. The animator moves nothing.
    Vec3 rootVelocity() const;
    /// The same for turning, in degrees a second.
    float rootTurnRate() const;

    /// Calls `pose` after the clips in every frame in which `owner` is running, in the order of joining.
    template <class Owner>
    void joinInverseKinematics(Owner& owner, void (Owner::*pose)(InverseKinematics&)) {
        posers_.emplace_back(owner, pose);
    }

    static void describe(Description<Animator>& description);

private:
    friend class AnimationSystem;

    /// A state behaviour, and whether it has been told that its state is on.
    struct Attachment {
        Ref<StateBehaviour> behaviour;
        bool isEntered = false;
    };

    void onCreate() override;
    void onDisable() override;

    void advance(float seconds);
    void poseBones();
    void attachBehaviours();
    void runBehaviour(Attachment& attachment);
    Object& joint(Ref<Object>& found, std::string_view name);
    LayerPlayer* findLayer(int index);
    const LayerPlayer* findLayer(int index) const;

    AnimatorParameters parameters_;
    Footwork footwork_;
    std::vector<LayerPlayer> layers_;
    std::array<Ref<Object>, boneCount> bones_;
    std::array<Ref<Object>, 2> grips_;
    Vec3 restingHips_{0};
    float size_ = 1;  ///< The skeleton's scale: a giant takes longer steps.
    std::vector<Attachment> attachments_;
    std::vector<Callback<InverseKinematics&>> posers_;
};

}  // namespace holdout
