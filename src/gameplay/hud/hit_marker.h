#pragma once

#include <string>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace holdout {
class AudioSource;
class Image;
class Label;
struct HitReport;
}  // namespace holdout

namespace holdout::Zavtor::FX {

/// The display's hit marker: a flash and a sound when one of the player's shots or blows lands on a target
/// of a listed tag, and the damage as a floating number, red above the critical figure.
class HitMarkerEffect : public Component {
public:
    static inline Ref<HitMarkerEffect> instance;  ///< The one enabled last.

    Ref<Image> HitImage;        ///< Found on its own object.
    Ref<AudioSource> HitSound;  ///< Found on its own object.
    bool EnableHitEffect = true;
    Sound HitAudioClip;
    std::vector<std::string> HitTags;
    Color HitColor{1, 1, 1, 1};
    float Speed = 5;  ///< 1/s at which the image fades.
    Color ClearWhite{1, 1, 1, 0};
    bool ShowDamage = false;
    Sound CriticalDamageAudioClip;
    Ref<Label> DamageText;
    float CriticalHitMax = 50;  ///< Damage above it is critical.
    float TextFadeSpeed = 3;
    Color NormalHitColor{1, 1, 1, 1};
    Color CriticalHitColor{1, 0, 0, 1};
    Vec3 HitDamagePosition{0};
    float CurrentDamage = 0;

    /// Shows the hit once for each listed tag that matches; nothing while no marker has been enabled.
    static void HitCheck(const std::string& CollidedObjectTag, Vec3 hitPosition, float Damage);
    void Hit();

    static void describe(Description<HitMarkerEffect>& description);

private:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onReport(const HitReport& report);
};

}  // namespace holdout::Zavtor::FX
