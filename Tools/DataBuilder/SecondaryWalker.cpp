/*
 * Makes five looping clips and builds walkers that play them. One set of clips can serve many
 * walkers, and the five pointers must be non-null by the time a walker is added, because their
 * handles are taken by dereferencing. Adding a walker is a chain of steps in which one failure
 * skips the rest, and the fields are filled in only once the chain has succeeded.
 */
#include "Tools/DataBuilder/SecondaryWalker.h"

#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/DirectMotor.h"
#include "Managed/SecondaryScripts/MotorLocomotionAnimator.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tools/DataBuilder/BattleClips.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

// The walker stays on its plane and upright, turning only about the vertical.
constexpr int kPlanarUprightConstraints = 4 | 16 | 64;
constexpr float kBodyRadius = 0.5f;
constexpr float kStride = 1.0f;   // seconds per walk cycle
// The clips move the walker's model child, never the body that physics moves.
constexpr char kModel[] = "Model";
// The swing of the walk clips, degrees about the axis across the way they walk.
constexpr float kSwing = 12.0f;

// With a stride of 1 second and a swing of 12 degrees, the keys are 0 at 0 s, 12 at 0.25 s, -12 at
// 0.75 s and 0 at 1 s. The first and last keys match, so the loop repeats without a jump.
AnimationClip* SwingClip(BuildObjects& objects, const char* name, const Vector3f& axis) {
    return MakeTurnClip(objects, name, kWrapLoop, kModel, axis, {{0, 0}, {kStride / 4, kSwing}, {kStride * 3 / 4, -kSwing}, {kStride, 0}});
}

ScriptRef<OrvexEngine::AnimationClip> ClipHandle(AnimationClip& clip) { return SceneBuild::Handle<OrvexEngine::AnimationClip>(clip); }

}}  // namespace ::ORVEX_FILE_ID

std::vector<Object*> SecondaryWalkerClips::All() const { return {base, forward, backward, left, right}; }

SecondaryWalkerClips MakeSecondaryWalkerClips(BuildObjects& objects) {
    using namespace ORVEX_FILE_ID;
    SecondaryWalkerClips clips;
    const Vector3f rest(0, 0, 0), raised(0, 0.05f, 0);
    // The base clip lifts the model by 0.05 at half a stride and sets it back. It drives position
    // while the walk clips drive the turn, so they can be blended on the same child.
    clips.base = MakeClip(objects, {kWalkerBaseClip, kWrapLoop, {{kModel, "m_LocalPosition", {{0, rest}, {kStride / 2, raised}, {kStride, rest}}}}, {}});
    // Opposite ways use opposite axes: 12 degrees about -x is -12 about +x, so backward is forward
    // half a cycle apart. Left and right do the same about z.
    clips.forward = SwingClip(objects, kWalkerForwardClip, Vector3f(1, 0, 0));
    clips.backward = SwingClip(objects, kWalkerBackwardClip, Vector3f(-1, 0, 0));
    clips.left = SwingClip(objects, kWalkerLeftClip, Vector3f(0, 0, 1));
    clips.right = SwingClip(objects, kWalkerRightClip, Vector3f(0, 0, -1));
    return clips;
}

GameObject* AddSecondaryWalker(SceneBuild& scene, const SecondaryWalkerClips& clips, const char* name, const Vector3f& at,
                               const Vector3f& walk, const Vector3f& face) {
    using namespace ORVEX_FILE_ID;
    GameObject* walker = scene.AddGameObject(name, at);
    Rigidbody* body = walker != nullptr ? scene.AddComponent<Rigidbody>(*walker, kClassRigidbody) : nullptr;
    // The child must be named kModel, since the clips find what they move by that name.
    const bool placed = body != nullptr && AddSphereCollider(scene, *walker, kBodyRadius, false, true) != nullptr &&
                        scene.AddGameObject(kModel, Vector3f(0, 0, 0), 0, walker) != nullptr &&
                        AddClipAnimation(scene, *walker, {clips.base, clips.forward, clips.backward, clips.left, clips.right}, false);
    ScriptRef<SecondaryGame::DirectMotor> motor = placed ? scene.AddScript<SecondaryGame::DirectMotor>(*walker) : nullptr;
    ScriptRef<SecondaryGame::MotorLocomotionAnimator> animator =
        motor ? scene.AddScript<SecondaryGame::MotorLocomotionAnimator>(*walker) : nullptr;
    // This one test covers the whole chain, because a failure in an earlier step leaves the
    // animator null too. Past it, walker, body and motor are all valid.
    if (!animator) return nullptr;
    body->SetUseGravity(false);
    body->SetConstraints(kPlanarUprightConstraints);
    motor->moveSpeed = kWalkerSpeed;
    motor->moveDirection = OrvexEngine::Vector3{walk.x, walk.y, walk.z};
    motor->faceDirection = OrvexEngine::Vector3{face.x, face.y, face.z};
    animator->motor = motor;
    animator->baseClip = ClipHandle(*clips.base);
    animator->forwardClip = ClipHandle(*clips.forward);
    animator->backwardClip = ClipHandle(*clips.backward);
    animator->leftClip = ClipHandle(*clips.left);
    animator->rightClip = ClipHandle(*clips.right);
    animator->stepActions = New<SecondaryGame::ActionList>();
    return walker;
}
