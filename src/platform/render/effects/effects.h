#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/effects/particle_effect.h"
#include "platform/scene/scene.h"

namespace holdout {

/// A scene's passing effects. Each is only noted here with its time of birth; the renderer works out where
/// its particles are, so effects cost the simulation nothing.
class Effects : public System {
public:
    struct Burst {
        std::shared_ptr<const ParticleEffect> effect;
        Vec3 position;
        Vec3 direction;
        float scale;
        std::uint32_t seed;
        double birth;
        double death;
    };

    struct Streak {
        Vec3 from;
        Vec3 to;
        float width;
        Color color;
        double birth;
        double death;
    };

    explicit Effects(Scene& scene) : time_(scene.time()) {}

    /// Plays an effect once. An unset one does nothing.
    void emit(const std::shared_ptr<const ParticleEffect>& effect, const Vec3& position,
              const Vec3& direction = worldUp, float scale = 1);
    /// A glowing line, brightest at `to`, that fades over `seconds`; with 0 it shows in this frame only.
    void streak(const Vec3& from, const Vec3& to, float width, const Color& color, float seconds = 0);

    std::span<const Burst> bursts() const { return bursts_; }
    std::span<const Streak> streaks() const { return streaks_; }

private:
    void beginFrame() override;

    const GameTime& time_;
    std::vector<Burst> bursts_;
    std::vector<Streak> streaks_;
    std::uint32_t nextSeed_ = 0;
};

}  // namespace holdout
