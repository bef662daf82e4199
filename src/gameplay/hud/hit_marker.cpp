/*
 * Turns hit reports into a coloured image, a sound and a damage number that fade out. A report
 * passes through the static HitCheck, which picks the marker enabled last, compares the tag and
 * stores position and damage before calling Hit. Hit sets the starting colours and plays the
 * sounds; onUpdate then fades both colours towards ClearWhite and keeps the number at the stored
 * point.
 */
#include "gameplay/hud/hit_marker.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/description.h"
#include "platform/shooter/health/hit_reports.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace holdout::Zavtor::FX {
namespace {

constexpr float settled = 1e-10F;  // squared difference of colours that counts as none

// Covers a share of the remaining gap, so repeated calls slow down as they near the target. At a
// speed of 5 and a frame of 0.02 s the factor is 0.1, and alpha goes 1, 0.9, 0.81; the clamp makes
// a frame of 0.2 s or more land on the target without passing it.
Color toward(const Color& from, const Color& to, float factor) {
    return from + (to - from) * clamp01(factor);
}

float squaredGap(const Color& a, const Color& b) {
    const Color gap = a - b;
    return glm::dot(gap, gap);
}

/// The damage as a whole number, held at the limits of an integer.
int shownDamage(float damage) {
    // Clamped before the cast, because converting a float outside the range of int is undefined.
    // Truncation goes towards zero, so 50.9 shows as 50.
    constexpr float highest = 2147483520.0F;  // the largest float below 2^31
    return static_cast<int>(std::clamp(std::trunc(damage), -highest, highest));
}

}  // namespace

void HitMarkerEffect::onCreate() {
    HitSound = object().find<AudioSource>();
    HitImage = object().find<Image>();
    // Starts the number with zero alpha, so nothing shows before the first hit; the fade towards
    // ClearWhite keeps alpha at zero.
    if (DamageText) DamageText->setColor(Color{0});
}

void HitMarkerEffect::onEnable() {
    instance = this;
    system<HitReports>().landed.subscribe(*this, &HitMarkerEffect::onReport);
}

void HitMarkerEffect::onReport(const HitReport& report) {
    HitCheck(std::string(report.tag), report.position, report.damage);
}

void HitMarkerEffect::HitCheck(const std::string& CollidedObjectTag, Vec3 hitPosition, float Damage) {
    // A scene without a marker simply shows no hits.
    if (!instance) return;
    HitMarkerEffect& marker = *instance;
    for (std::size_t i = 0; i < marker.HitTags.size(); ++i) {
        if (marker.HitTags[i] != CollidedObjectTag) continue;
        // Stored first because Hit takes no arguments, and onUpdate needs the position for as long
        // as the number is fading.
        marker.HitDamagePosition = hitPosition;
        marker.CurrentDamage = Damage;
        marker.Hit();
    }
}

void HitMarkerEffect::Hit() {
    if (HitImage) {
        HitImage->setColor(HitColor);
        if (HitSound) HitSound->playOnce(HitAudioClip);
    }
    if (!DamageText || !ShowDamage) return;
    DamageText->setNumber(shownDamage(CurrentDamage));
    // Compares the damage before truncation: with a limit of 50, a hit of 50 is normal and 50.5 is
    // critical, though both read 50.
    const bool critical = CurrentDamage > CriticalHitMax;
    DamageText->setColor(critical ? CriticalHitColor : NormalHitColor);
    if (critical && CriticalDamageAudioClip && HitSound) {
        // Stopped first so that the critical clip replaces what the source was playing.
        HitSound->stop();
        HitSound->playOnce(CriticalDamageAudioClip);
    }
}

void HitMarkerEffect::onUpdate() {
    const float frame = time().delta();
    if (HitImage && EnableHitEffect) HitImage->setColor(toward(HitImage->color(), ClearWhite, Speed * frame));
    // The fade only approaches its target, so a tiny gap counts as finished and ends the work.
    // Until then the number is placed anew each frame, to stay on its world point as the view
    // moves.
    if (ShowDamage && DamageText && squaredGap(DamageText->color(), ClearWhite) >= settled) {
        DamageText->placeAtWorldPoint(HitDamagePosition);
        DamageText->setColor(toward(DamageText->color(), ClearWhite, TextFadeSpeed * frame));
    }
}

void HitMarkerEffect::describe(Description<HitMarkerEffect>& description) {
    description.staticField("instance", instance)
        .field("HitImage", &HitMarkerEffect::HitImage)
        .field("HitSound", &HitMarkerEffect::HitSound)
        .field("EnableHitEffect", &HitMarkerEffect::EnableHitEffect)
        .field("HitAudioClip", &HitMarkerEffect::HitAudioClip)
        .field("HitTags", &HitMarkerEffect::HitTags)
        .field("HitColor", &HitMarkerEffect::HitColor)
        .field("Speed", &HitMarkerEffect::Speed)
        .field("ClearWhite", &HitMarkerEffect::ClearWhite)
        .field("ShowDamage", &HitMarkerEffect::ShowDamage)
        .field("CriticalDamageAudioClip", &HitMarkerEffect::CriticalDamageAudioClip)
        .field("DamageText", &HitMarkerEffect::DamageText)
        .field("CriticalHitMax", &HitMarkerEffect::CriticalHitMax)
        .field("TextFadeSpeed", &HitMarkerEffect::TextFadeSpeed)
        .field("NormalHitColor", &HitMarkerEffect::NormalHitColor)
        .field("CriticalHitColor", &HitMarkerEffect::CriticalHitColor)
        .field("HitDamagePosition", &HitMarkerEffect::HitDamagePosition)
        .field("CurrentDamage", &HitMarkerEffect::CurrentDamage)
        .handler("HitCheck", &HitMarkerEffect::HitCheck)
        .handler("Hit", &HitMarkerEffect::Hit);
}

}  // namespace holdout::Zavtor::FX
