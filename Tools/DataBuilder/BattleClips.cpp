/*
 * Turns short keyframe tables into legacy animation clips and hangs clips on models. Each recipe
 * lists vector moves and single-axis turns by path, and MakeClip splits them into one curve per
 * component through AddMove and AddTurn. The sets keep the order of their tables, which matters
 * because MakeBattleClips adds an event to the first enemy clip. If one of the three sets cannot
 * be made in full, the whole BattleClips comes back empty, and so does the list from All.
 */
#include "Tools/DataBuilder/BattleClips.h"

#include <string>

#include "Managed/Game/GameNames.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationEvent.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Math/AnimationCurve.h"
#include "Runtime/Core/Math/MathConstants.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

constexpr char kModel[] = "";
constexpr char kPosition[] = "m_LocalPosition";
constexpr char kScale[] = "m_LocalScale";
// The shooters' upper-body bone below their model, and the vehicle's chest and turret below its.
constexpr const char* kUpperBody = Names::kShooterUpperBody;
constexpr const char* kChest = Names::kVehicleMixChest;
const std::string kTurret = std::string(Names::kVehicleMixChest) + "/" + kVehicleTurretChild;
const Vector3f kPitch(1, 0, 0);
const Vector3f kYaw(0, 1, 0);
const Vector3f kRoll(0, 0, 1);
// The intro calls the model relay's first signal as soon as the enemy shows, so that a kind is met even
// when the first of it falls at once.
constexpr float kIntroSignalTime = 0.1f;
constexpr int kVolleyVariants = 3;

Vector3f Uniform(float scale) { return Vector3f(scale, scale, scale); }
Vector3f Up(float height) { return Vector3f(0, height, 0); }

AnimationCurve Curve(const std::vector<float>& times, const std::vector<float>& values) {
    AnimationCurve curve(kMemTempAlloc);
    // Keys pair up by position, so both lists need the same length; the tables here give their
    // times in rising order.
    for (size_t i = 0; i < times.size(); ++i) curve.AddKey(Keyframe(times[i], values[i]));
    return curve;
}

// One vector track becomes three curves on shared times: a position going from Up(3) to Up(0)
// gives 3, 0 on .y and 0, 0 on .x and .z. Axes that do not move are keyed too, so a move sets the
// whole vector and its values are absolute, not offsets from the rest pose.
void AddMove(AnimationClip& clip, const ClipMove& move) {
    static const char* const kAxes[] = {".x", ".y", ".z"};
    std::vector<float> times;
    for (const ClipVectorKey& key : move.keys) times.push_back(key.time);
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<float> values;
        for (const ClipVectorKey& key : move.keys) values.push_back(axis == 0 ? key.value.x : axis == 1 ? key.value.y : key.value.z);
        const AnimationCurve curve = Curve(times, values);
        clip.SetCurve(move.path, kClassTransform, PPtr<MonoScript>(), std::string(move.property) + kAxes[axis], &curve);
    }
}

// A turn is stored as the four components of a quaternion, which hold the sine and cosine of half
// the angle: 90 degrees about z gives about (0, 0, 0.707, 0.707). All four curves share the key
// times, so the components stay in step.
void AddTurn(AnimationClip& clip, const ClipTurn& turn) {
    static const char* const kComponents[] = {"localRotation.x", "localRotation.y", "localRotation.z", "localRotation.w"};
    std::vector<float> times;
    std::vector<float> values[4];
    for (const ClipAngleKey& key : turn.keys) {
        const Quaternionf q = AxisAngleToQuaternion(turn.axis, key.degrees * kPI / 180.0f);
        times.push_back(key.time);
        const float components[] = {q.x, q.y, q.z, q.w};
        for (int i = 0; i < 4; ++i) values[i].push_back(components[i]);
    }
    for (int i = 0; i < 4; ++i) {
        const AnimationCurve curve = Curve(times, values[i]);
        clip.SetCurve(turn.path, kClassTransform, PPtr<MonoScript>(), kComponents[i], &curve);
    }
}

// The enemy drops onto the surface growing to its size; the idle bobs, the overlay sways and the
// death swells and shrinks away.
std::vector<ClipRecipe> EnemyClips() {
    // The idle keys only the position and the overlay only the rotation, so the two can play
    // together without driving the same property. The death's wrap mode holds its last pose, a
    // scale of 0.05 and a roll of 90 degrees.
    return {{Names::kEnemyIntroClip, kWrapOnce,
             {{kModel, kPosition, {{0, Up(3)}, {0.6f, Up(0)}}},
              {kModel, kScale, {{0, Uniform(0.2f)}, {0.6f, Uniform(1)}}}}, {}},
            {Names::kEnemyIdleClip, kWrapLoop, {{kModel, kPosition, {{0, Up(0)}, {0.6f, Up(0.2f)}, {1.2f, Up(0)}}}}, {}},
            {Names::kEnemyOverlayClip, kWrapLoop, {}, {{kModel, kRoll, {{0, 0}, {0.2f, 6}, {0.6f, -6}, {0.8f, 0}}}}},
            {Names::kEnemyDeathClip, kWrapClampForever,
             {{kModel, kScale, {{0, Uniform(1)}, {0.1f, Uniform(1.3f)}, {0.35f, Uniform(0.05f)}}}},
             {{kModel, kRoll, {{0, 0}, {0.35f, 90}}}}}};
}

// The attack layer's clips all move the upper-body bone: recoils, a sideways twist, a duck, the
// aim's lift it holds, the reload's dip, and volleys of growing recoil.
std::vector<ClipRecipe> ShooterClips() {
    // The duck is keyed around kShooterUpperBodyHeight because position keys replace the bone's
    // own place; keyed around 0 it would pull the upper body down to its parent's origin.
    std::vector<ClipRecipe> clips = {
        {Names::kShooterAttackClip, kWrapOnce, {}, {{kUpperBody, kPitch, {{0, 0}, {0.08f, -20}, {0.3f, 0}}}}},
        {Names::kShooterSecondClip, kWrapOnce, {}, {{kUpperBody, kYaw, {{0, 0}, {0.1f, 15}, {0.3f, 0}}}}},
        {Names::kShooterSharedClip, kWrapOnce,
         {{kUpperBody, kPosition,
           {{0, Up(kShooterUpperBodyHeight)}, {0.1f, Up(kShooterUpperBodyHeight - 0.15f)}, {0.3f, Up(kShooterUpperBodyHeight)}}}},
         {}},
        {Names::kVolleyAimClip, kWrapClampForever, {}, {{kUpperBody, kPitch, {{0, 0}, {0.4f, -12}}}}},
        {Names::kVolleyReloadClip, kWrapOnce, {}, {{kUpperBody, kPitch, {{0, 0}, {0.3f, 25}, {0.6f, 0}}}}}};
    // Variants count from 1, in the clip's name as in its recoil: -15, -20 and -25 degrees at 0.06
    // s.
    for (int variant = 1; variant <= kVolleyVariants; ++variant)
        clips.push_back({std::string(Names::kVolleyClip) + std::to_string(variant), kWrapOnce, {},
                         {{kUpperBody, kPitch, {{0, 0}, {0.06f, -10.0f - 5.0f * float(variant)}, {0.25f, 0}}}}});
    return clips;
}

// The drive rocks the chest, the idle lets it breathe, the stops pitch it forward or back, and a
// hurt shakes the turret.
std::vector<ClipRecipe> VehicleClips() {
    // The idle keys only the rise, as ping-pong plays it back down, so one breath takes 2 s; the
    // drive loops and must key its own return to 0. The hurt moves the turret, which no other
    // vehicle clip keys, so it shares no curve with them.
    return {{Names::kVehicleDriveState, kWrapLoop,
             {{kChest, kPosition, {{0, Up(0)}, {0.25f, Up(0.08f)}, {0.5f, Up(0)}}}},
             {{kChest, kPitch, {{0, 0}, {0.25f, 2}, {0.5f, 0}}}}},
            {Names::kVehicleIdleState, kWrapPingPong,
             {{kChest, kPosition, {{0, Up(0)}, {1.0f, Up(0.05f)}}}}, {}},
            {Names::kVehicleStopReverseState, kWrapOnce, {}, {{kChest, kPitch, {{0, 0}, {0.12f, -8}, {0.4f, 0}}}}},
            {Names::kVehicleStopForwardState, kWrapOnce, {}, {{kChest, kPitch, {{0, 0}, {0.12f, 8}, {0.4f, 0}}}}},
            {Names::kVehicleHurtState, kWrapOnce, {},
             {{kTurret, kRoll, {{0, 0}, {0.1f, 15}, {0.2f, -15}, {0.3f, 10}, {0.4f, -5}, {0.5f, 0}}}}}};
}

// A carried block bobs and rocks on its model while its own object spins.
ClipRecipe BlockCarriedClip() {
    return {Names::kBlockCarriedClip, kWrapLoop, {{kModel, kPosition, {{0, Up(0)}, {0.3f, Up(0.3f)}, {0.6f, Up(0)}}}},
            {{kModel, kRoll, {{0, 0}, {0.3f, 10}, {0.6f, 0}}}}};
}

// A shot kicks the weapon's model back along its aim; the barrels turn a full round per cycle.
ClipRecipe WeaponFireClip() {
    return {Names::kWeaponFireState, kWrapOnce,
            {{Names::kVehicleModelChild, kPosition, {{0, Vector3f(0, 0, 0)}, {0.05f, Vector3f(0, 0, -0.3f)}, {0.25f, Vector3f(0, 0, 0)}}}},
            {}};
}

ClipRecipe BarrelSpinClip() {
    // The key at 180 degrees is needed: 0 and 360 degrees give w = 1 and w = -1 with z at 0 in
    // both, and curves between those two alone would show no turn. With it z rises to 1 and falls
    // back while w runs from 1 through 0 to -1, so the barrels keep turning one way.
    return {Names::kGatlingBarrelState, kWrapLoop, {}, {{Names::kGatlingBarrelsChild, kRoll, {{0, 0}, {0.25f, 180}, {0.5f, 360}}}}};
}

// Stops at the first clip that cannot be made; `made` then holds those before it, which
// MakeBattleClips discards. A null is never added.
bool MakeClips(BuildObjects& objects, const std::vector<ClipRecipe>& specs, std::vector<AnimationClip*>& made) {
    for (const ClipRecipe& recipe : specs) {
        AnimationClip* clip = MakeClip(objects, recipe);
        if (clip == nullptr) return false;
        made.push_back(clip);
    }
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

AnimationClip* MakeClip(BuildObjects& objects, const ClipRecipe& recipe) {
    AnimationClip* clip = objects.Make<AnimationClip>(kClassAnimationClip);
    if (clip == nullptr) return nullptr;
    clip->SetName(recipe.name.c_str());
    clip->SetWrapMode(recipe.wrapMode);
    for (const ClipMove& move : recipe.moves) ORVEX_FILE_ID::AddMove(*clip, move);
    for (const ClipTurn& turn : recipe.turns) ORVEX_FILE_ID::AddTurn(*clip, turn);
    return clip;
}

std::vector<Object*> BattleClips::All() const {
    std::vector<Object*> all;
    for (const std::vector<AnimationClip*>* set : {&enemy, &shooter, &vehicle}) all.insert(all.end(), set->begin(), set->end());
    // Only the block's clip needs a test: the sets hold no nulls, and when one of them failed
    // MakeBattleClips returned before this clip was made.
    if (blockCarried == nullptr) return {};
    all.push_back(blockCarried);
    return all;
}

BattleClips MakeBattleClips(BuildObjects& objects) {
    using namespace ORVEX_FILE_ID;
    BattleClips clips;
    if (!MakeClips(objects, EnemyClips(), clips.enemy) || !MakeClips(objects, ShooterClips(), clips.shooter) ||
        !MakeClips(objects, VehicleClips(), clips.vehicle))
        return {};
    AnimationEvent landed;
    landed.time = kIntroSignalTime;
    landed.functionName = Names::kModelRelayFirstMethod;
    // The first enemy recipe is the intro, and front() is valid since MakeClips succeeded on a
    // table of four. Another clip placed first would take the signal instead.
    clips.enemy.front()->AddEvent(landed);
    clips.blockCarried = MakeClip(objects, BlockCarriedClip());
    return clips;
}

// The keys are degrees about `axis`; as with the barrels, a full 360 between neighbouring keys
// would lose the turn, so a round needs a key in between.
AnimationClip* MakeTurnClip(BuildObjects& objects, const std::string& name, int wrapMode, const std::string& path,
                            const Vector3f& axis, const std::vector<ClipAngleKey>& keys) {
    return MakeClip(objects, {name, wrapMode, {}, {{path, axis, keys}}});
}

WeaponClips MakeWeaponClips(BuildObjects& objects) {
    using namespace ORVEX_FILE_ID;
    // Each clip is null on its own when it cannot be made, so both need a test.
    return {MakeClip(objects, WeaponFireClip()), MakeClip(objects, BarrelSpinClip())};
}

AnimationClip* MakeScaleClip(BuildObjects& objects, const char* name, int wrapMode, const std::vector<ScaleKey>& keys) {
    using namespace ORVEX_FILE_ID;
    ClipMove scale{kModel, kScale, {}};
    for (const ScaleKey& key : keys) scale.keys.push_back({key.time, Uniform(key.scale)});
    return MakeClip(objects, {name, wrapMode, {scale}, {}});
}

bool AddClipAnimation(SceneBuild& scene, GameObject& model, const std::vector<AnimationClip*>& clips, bool playFirst) {
    Animation* animation = scene.AddComponent<Animation>(model, kClassAnimation);
    if (animation == nullptr || clips.empty()) return false;
    for (AnimationClip* clip : clips) animation->GetClips().push_back(PPtr<AnimationClip>(clip));
    // The first clip is in the list and is also the default, the one playFirst starts on its own,
    // so the order of `clips` matters. An empty list has already returned, which keeps front()
    // valid.
    animation->SetClip(PPtr<AnimationClip>(clips.front()));
    animation->SetPlayAutomatically(playFirst);
    return true;
}
