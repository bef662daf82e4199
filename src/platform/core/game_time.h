#pragma once

namespace holdout {

/// Game time and real time, in seconds. Game time runs at the time scale multiplied by the slow-motion
/// factor, so that slow motion never undoes a freeze.
class GameTime {
public:
    static constexpr float fixedStep = 0.02F;
    static constexpr double longestFrame = 0.1;

    /// Game time that this frame covers; inside a fixed step, that step.
    float delta() const { return inFixedStep_ ? fixedStep : delta_; }
    float realDelta() const { return realDelta_; }
    double now() const { return now_; }
    double realNow() const { return realNow_; }
    /// Inside a fixed step, the game time that the step runs up to; the frame's own time is ahead of it by
    /// the part of a step not yet run.
    double stepEnd() const { return now_ - unstepped_; }

    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = scale; }
    bool isFrozen() const { return scale_ <= 0; }

    float slowMotion() const { return realNow_ < slowMotionEnd_ ? slowMotion_ : 1; }
    void startSlowMotion(float factor, float realSeconds);
    void endSlowMotion() { slowMotionEnd_ = 0; }

    /// How far the frame has come past the last fixed step, as a share of one step.
    float stepBlend() const;

    void beginFrame(double realSeconds);

    /// Enters the next fixed step of this frame; false once there is none left.
    bool nextFixedStep();

private:
    double now_ = 0;
    double realNow_ = 0;
    double unstepped_ = 0;
    double slowMotionEnd_ = 0;
    float delta_ = 0;
    float realDelta_ = 0;
    float scale_ = 1;
    float slowMotion_ = 1;
    bool inFixedStep_ = false;
};

}  // namespace holdout
