/*
 * Compares a handwritten table of class names, fields and handlers with what the game's registry
 * holds. The table is built once, before any test runs, and the single test walks it, looks each
 * class up by name and requires its listed names to be present. Names match letter for letter, so
 * a renamed or dropped member fails here instead of in a scene that sets or binds it. Further
 * members in the registry do no harm.
 */
#include <gmock/gmock.h>

#include "support/game_test.h"

namespace holdout {
namespace {

using testing::IsSupersetOf;

// Every combat class with the fields and handlers that a scene sets or binds, written out here so that a
// spelling that slips cannot hide.
struct ClassNames {
    // The key for the registry lookup. It is a view, so it must point at text that outlives the
    // table, as the string literals below do.
    std::string_view name;
    // An empty list asks for nothing, as a superset of no names is always found. Rows that end in
    // `{}` therefore check fields only.
    std::vector<std::string> fields;
    std::vector<std::string> handlers;
};

// Shared by the four destructible classes. It has to be defined above `classes`, which copies it
// while being initialised: globals in one source file are set up from top to bottom.
const std::vector<std::string> destructibleFields{
    "Strength",     "FracturedObject",         "PositionOffset", "TimeToDestroy",
    "IsFractured",  "DoSlowmotionWhenDestroy", "TimeToFracture", "DoSlowmotionWhenPlayerIsJumping",
    "DestructionFX"};

// Takes its list by value, so the shared one stays as it is for the other rows. Add only names
// that the list lacks: the matcher pairs each expected name with an entry of its own, so a name
// given twice would have to be registered twice.
std::vector<std::string> with(std::vector<std::string> names, std::initializer_list<std::string> more) {
    names.insert(names.end(), more);
    return names;
}

// `to_array` counts the rows itself, so a new class needs only a new row. Spellings have to be
// those of the registry, including `Radious` and `currentime`. Rows that look alike can differ:
// `DestructibleObject1` has the handler `FractureThisObject1`, where its neighbours have
// `FractureThisObject`.
const auto classes = std::to_array<ClassNames>({
    {"Zavtor.DestructibleSystem.DestructibleObject",
     destructibleFields,
     {"FractureThisObject", "_DestroyObject"}},
    {"Zavtor.DestructibleSystem.DestructibleObject1",
     destructibleFields,
     {"FractureThisObject1", "_DestroyObject"}},
    {"Zavtor.DestructibleSystem.Destructible_Bullet",
     with(destructibleFields, {"Object_Show"}),
     {"FractureThisObject", "_DestroyObject"}},
    {"Zavtor.DestructibleSystem.DestructibleBodyBom",
     with(destructibleFields, {"Object_Show", "Health", "DamageMultiplier"}),
     {"FractureThisObject", "_DestroyObject", "DoDamageBom"}},
    {"Zavtor.PhysicsScripts.ExplosionBom",
     {"ExplodeOnAwake", "ExplosionForce", "ExplosionUpForce", "ExplosionRadious", "DamageCharacters",
      "CharacterLayer", "Damage"},
     {"Explode", "doExplosionForce", "AddExplode"}},
    {"ZvDashSkill",
     {"DashStateName",
      "AnimatorLayerIndex",
      "DashSpeed",
      "ForwardMovementCurve",
      "SidesMovementCurve",
      "UpMovementCurve",
      "UseGravity",
      "UseDoubleRunButtonToDash",
      "RotateToDesiredDirection",
      "pressedRunButton",
      "timeToDisable_PressedRunButton",
      "currentTimeToDisable_PressedRunButton",
      "CustomInputs",
      "TimeToUseDashAgain",
      "OnDash",
      "OnEndDash",
      "DisableIK",
      "TimeToEnableIK",
      "CanDash",
      "duration"},
     {"StartDash", "enableIK", "enableDash"}},
    {"Zavtor.CameraSystems.CameraAimAssistent",
     {"targetCamera", "DistanceToDetect", "AssistentForce", "TargetLayer", "TargetsTagsAndOffsets", "AllTags",
      "ObjectInCameraCenter", "UpOffset"},
     {}},
    {"Zavtor.ActionScripts.AimOnMousePosition",
     {"AimPosition", "Enabled", "NormalOffset", "PreventResetingAimPosition", "TwoDimensional"},
     {}},
    {"Zavtor.ActionScripts.AimOnRightJoystickDirection",
     {"AimPosition", "cameraController", "Enabled", "DistanceFromCenter", "UpOffset",
      "FireModeWhenHasJoystickDirection", "SidescrollerAimMode", "Xinput", "Yinput", "IsUsingJoystick"},
     {}},
    {"AimStation", {"aim", "view", "chosen"}, {}},
    {"Zavtor.FX.HitMarkerEffect",
     {"instance", "HitImage", "HitSound", "EnableHitEffect", "HitAudioClip", "HitTags", "HitColor", "Speed",
      "ClearWhite", "ShowDamage", "CriticalDamageAudioClip", "DamageText", "CriticalHitMax", "TextFadeSpeed",
      "NormalHitColor", "CriticalHitColor", "HitDamagePosition", "CurrentDamage"},
     {"HitCheck", "Hit"}},
    {"Zavtor.FX.GlowBlink",
     {"Meshes", "EmissiveColor", "EmissiveIntensity", "Interval", "Speed", "EmissiveValue", "IsBlinking",
      "currentime"},
     {"DisableEmission"}},
    {"Zavtor.UI.UIInteractMessages",
     {"PickUpMessageObject", "SetMessagePositionToItemPosition", "Offset", "ShowItemNameOnText",
      "WarningText", "PickUpLabelText", "VehicleEnterLabelText", "VehicleOffset", "CoverLabelText",
      "PlayerCover"},
     {}},
    {"Zavtor.InventorySystem.UI.UIItemInformation",
     {"CurrentItem", "Player", "EmptySprite", "Icon", "ItemName", "ItemQuantity", "BulletLabel",
      "BulletQuantity", "ItemHealth"},
     {}},
    {"Zavtor.ArmorSystem.DamageableBody",
     {"HeadDamageIntensity", "TorsoDamageIntensity", "LegsDamageIntensity", "ArmsDamageIntensity",
      "AllParts"},
     {}},
    {"Zavtor.GravitySwitchSystem.GravitySphere",
     {"Activated", "Radious", "Force", "AlignRigidbodies", "AlignForce", "DistanceToStopAligning",
      "AlignZavtorCharacters"},
     {}},
    {"Zavtor.AnimatorStateMachineBehaviours.ForceRootMotion",
     {"Controller", "ForceRootMotionRotation", "DisableOnEndTransition", "state"},
     {}},
    {"_Start_Trail", {"ProTrailDistort", "Tail"}, {}},
});

class CombatNames : public GameTest {
protected:
    // Works for fields and handlers alike, whatever their containers are, as long as these have a
    // size and entries that split into a name and a member. Only the name is copied out.
    template <class Members>
    static std::vector<std::string> namesIn(const Members& members) {
        std::vector<std::string> names;
        names.reserve(members.size());
        for (const auto& [name, member] : members) names.push_back(name);
        return names;
    }
};

TEST_F(CombatNames, EveryCombatClassHasItsFieldsAndHandlers) {
    // The checks are expectations rather than assertions, so one incomplete class does not hide
    // the next. The class name is added to the message because all rows share the same two lines.
    for (const ClassNames& each : classes) {
        const ClassInfo& info = game().registry().named(each.name);
        EXPECT_THAT(namesIn(info.fields), IsSupersetOf(each.fields)) << each.name;
        EXPECT_THAT(namesIn(info.handlers), IsSupersetOf(each.handlers)) << each.name;
    }
}

}  // namespace
}  // namespace holdout
