// The transform follow helpers: one damped step of rotation, scale, position or facing per call,
// and the tween's late update that keeps moving tweens facing their look target.
#include "Managed/Tween/TweenKit.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenArgs.h"
#include "Managed/Tween/TweenKindTable.h"
#include "Managed/Tween/TweenKitDefaults.h"

namespace Tween {

using OrvexEngine::GameObject;
using OrvexEngine::Object;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

namespace { namespace ORVEX_FILE_ID {

// A tween's facing settles in a small share of its duration.
constexpr float kFaceShareOfDuration = 0.15f;

// A transform gives its own value, a vector itself; anything else keeps the fallback.
Vector3 VectorOrTransform(const ScriptRef<ScriptObject>& value, Vector3 fallback, Vector3 (Transform::*read)()) {
    // Each type is tested before its cast, so an unexpected value reaches the fallback instead of
    // a failing cast.
    if (IsExactly<Transform>(value)) return (script_cast<Transform>(value).Get()->*read)();
    if (IsExactly<Vector3>(value)) return Unbox<Vector3>(value);
    return fallback;
}

}}  // namespace ::ORVEX_FILE_ID

// Makes one damped turn toward the goal, so the caller repeats it to keep following. The table is
// cleaned before the first key is looked up, as in the other table overloads here.
void TweenKit::SpinFollow(const ScriptRef<GameObject>& target, const ScriptRef<System::Hashtable>& table) {
    CleanArgs(table);
    ScriptRef<Transform> transform = target->get_transform();
    // World angles are kept even for a local turn, because the body branch below restores them.
    const Vector3 before = transform->get_eulerAngles();
    const float smoothTime = FollowSmoothTime(table);
    const bool local = HasArg(table, Arg::local()) ? ArgBool(table, Arg::local()) : Defaults::useLocal;
    const Vector3 current = local ? transform->get_localEulerAngles() : before;
    // Unlike the resize and move helpers, the goal does not begin at the current value: with no
    // usable orientation the object turns toward zero angles.
    Vector3 goal = Vector3::get_zero();
    if (HasArg(table, Arg::orientation()))
        goal = ORVEX_FILE_ID::VectorOrTransform(ArgOf(table, Arg::orientation()), goal, &Transform::get_eulerAngles);
    const Vector3 next = DampedAngleStep(current, goal, smoothTime);
    if (local) transform->set_localEulerAngles(next);
    else transform->set_eulerAngles(next);
    ScriptRef<OrvexEngine::Rigidbody> body = target->get_rigidbody();
    // With a body, the damped turn is made on the transform only to learn its world angles. The
    // transform then goes back and the body makes the turn.
    if (Object::op_Implicit(body)) {
        const Vector3 after = transform->get_eulerAngles();
        transform->set_eulerAngles(before);
        body->MoveRotation(OrvexEngine::Quaternion::Euler(after));
    }
}

// Boxes the two values into a new table and takes the same path as the table overload. No local
// key is set, so the default space applies.
void TweenKit::SpinFollow(const ScriptRef<GameObject>& target, Vector3 orientation, float duration) {
    SpinFollow(target, ArgsFromPairs(PairList({Arg::orientation(), Box(orientation), Arg::duration(), Box(duration)})));
}

void TweenKit::ResizeFollow(const ScriptRef<GameObject>& target, const ScriptRef<System::Hashtable>& table) {
    CleanArgs(table);
    ScriptRef<Transform> transform = target->get_transform();
    const Vector3 current = transform->get_localScale();
    const float smoothTime = FollowSmoothTime(table);
    // Starting from the current scale means a missing or unusable argument leaves it as the goal,
    // and the object keeps its size.
    Vector3 goal = current;
    if (HasArg(table, Arg::resize()))
        goal = ORVEX_FILE_ID::VectorOrTransform(ArgOf(table, Arg::resize()), goal, &Transform::get_localScale);
    else
        goal = AxisOverrides(table, goal);
    // Only the transform is written; scale has no rigidbody hand-over.
    transform->set_localScale(DampedStep(current, goal, smoothTime));
}

// The table carries a resize key, so the axis overrides are not consulted on this path.
void TweenKit::ResizeFollow(const ScriptRef<GameObject>& target, Vector3 resize, float duration) {
    ResizeFollow(target, ArgsFromPairs(PairList({Arg::resize(), Box(resize), Arg::duration(), Box(duration)})));
}

// Works out the next point first, then turns, then moves. Facing along the path depends on that
// order, since the next point serves as the look target.
void TweenKit::TranslateFollow(const ScriptRef<GameObject>& target, const ScriptRef<System::Hashtable>& table) {
    CleanArgs(table);
    ScriptRef<Transform> transform = target->get_transform();
    // The world position from before the move, needed to put the transform back when a body makes
    // the move.
    const Vector3 before = transform->get_position();
    const float smoothTime = FollowSmoothTime(table);
    const bool local = HasArg(table, Arg::local()) ? ArgBool(table, Arg::local()) : Defaults::useLocal;
    const Vector3 current = local ? transform->get_localPosition() : before;
    // The goal begins at the current position, so an axis that the arguments leave out has no gap
    // to close.
    Vector3 goal = current;
    if (HasArg(table, Arg::place()))
        goal = ORVEX_FILE_ID::VectorOrTransform(ArgOf(table, Arg::place()), goal, &Transform::get_position);
    else
        goal = AxisOverrides(table, goal);
    const Vector3 next = DampedStep(current, goal, smoothTime);
    // FaceFollow takes its target from the table, so the next point is stored there. This replaces
    // any look target already present and stays in the caller's table after the call; the next
    // call writes a new point.
    if (ArgFlag(table, Arg::faceAlongPath()))
        SetArg(table, Arg::lookAt(), Box(next));
    // The turn comes before the move, so the object looks toward the point it is about to reach.
    if (HasArg(table, Arg::lookAt())) FaceFollow(target, table);
    if (local) transform->set_localPosition(next);
    else transform->set_position(next);
    ScriptRef<OrvexEngine::Rigidbody> body = target->get_rigidbody();
    if (Object::op_Implicit(body)) {
        // Read back in world space, which MovePosition expects, even if the move was written as a
        // local position.
        const Vector3 after = transform->get_position();
        transform->set_position(before);
        body->MovePosition(after);
    }
}

void TweenKit::TranslateFollow(const ScriptRef<GameObject>& target, Vector3 place, float duration) {
    TranslateFollow(target, ArgsFromPairs(PairList({Arg::place(), Box(place), Arg::duration(), Box(duration)})));
}

// Turns the object one damped step toward its look target. It is called directly, from
// TranslateFollow before the move, and from LateUpdate with the tween's own arguments.
void TweenKit::FaceFollow(const ScriptRef<GameObject>& target, const ScriptRef<System::Hashtable>& table) {
    CleanArgs(table);
    // Has to come before the default follow time and fraction are read below.
    Defaults::EnsureStaticFields();
    float smoothTime = Defaults::followTime;
    // A facing duration wins over a share of the whole duration, and with neither the default
    // follow time stands. A duration of 2 gives 2 x 0.15 = 0.3, then multiplied by the follow
    // fraction.
    if (HasArg(table, Arg::faceDuration())) smoothTime = ArgFloat(table, Arg::faceDuration()) * Defaults::followFraction;
    else if (HasArg(table, Arg::duration()))
        smoothTime = ArgFloat(table, Arg::duration()) * ORVEX_FILE_ID::kFaceShareOfDuration * Defaults::followFraction;
    ScriptRef<Transform> transform = target->get_transform();
    const Vector3 start = transform->get_eulerAngles();
    // Checked before anything turns, so a missing target leaves the rotation as it was.
    if (!HasArg(table, Arg::lookAt())) {
        OrvexEngine::Debug::LogError("TweenKit: a face follow needs a look target"_s);
        return;
    }
    // Turns the object all the way just to read the goal angles. The start is then restored, so
    // the damped step begins from the old facing and not from the goal.
    TurnToFace(transform, table);
    const Vector3 goal = transform->get_eulerAngles();
    transform->set_eulerAngles(start);
    transform->set_eulerAngles(DampedAngleStep(start, goal, smoothTime));
    // Applied last, to the damped angles, with the angles from before the turn passed in as
    // reference.
    if (HasArg(table, Arg::onlyAxis()))
        transform->set_eulerAngles(KeepOnlyAxis(transform->get_eulerAngles(), start, ArgOf(table, Arg::onlyAxis())));
}

// The duration given here is not the smoothing time itself: FaceFollow takes its small share of
// it, as for a tween.
void TweenKit::FaceFollow(const ScriptRef<GameObject>& target, Vector3 lookAt, float duration) {
    FaceFollow(target, ArgsFromPairs(PairList({Arg::lookAt(), Box(lookAt), Arg::duration(), Box(duration)})));
}

// Each axis closes its own gap with the same smoothing time, through the float overload.
Vector3 TweenKit::DampedStep(Vector3 current, Vector3 target, float smoothTime) {
    return Vector3(DampedStep(current.x, target.x, smoothTime), DampedStep(current.y, target.y, smoothTime),
                   DampedStep(current.z, target.z, smoothTime));
}

Vector3 TweenKit::DampedAngleStep(Vector3 current, Vector3 target, float smoothTime) {
    return Vector3(DampedAngleStep(current.x, target.x, smoothTime), DampedAngleStep(current.y, target.y, smoothTime),
                   DampedAngleStep(current.z, target.z, smoothTime));
}

// LateUpdate and ReadFacingKeys both ask this, so the facing keys are checked for the same kinds
// that turn in the late update. A kind added here gets both.
bool TweenKit::FacesInLateUpdate() { return Arg::Is(kind, Arg::translate()) || Arg::Is(kind, Arg::jitter()) || Arg::Is(kind, Arg::impulse()); }

// The engine calls this after the frame's Update calls, so a move made there is already in place
// when the object turns. A tween that is not running leaves the rotation alone.
void TweenKit::LateUpdate() {
    if (!running || !HasArg(args, Arg::lookAt())) return;
    // The tween's whole argument table is passed on, so its duration sets the facing speed when no
    // facing duration is given.
    if (FacesInLateUpdate()) FaceFollow(get_gameObject(), args);
}

// The late update and the path step read the facing keys every frame: a wrong type fails here,
// once, and the tween never steps, in place of failing every frame while it runs.
void TweenKit::ReadFacingKeys() {
    if (!FacesInLateUpdate() || !(HasArg(args, Arg::lookAt()) || ArgFlag(args, Arg::faceAlongPath()))) return;
    // The results are thrown away: these reads exist only for the failure that a wrong type
    // causes. Absent keys are skipped because they are optional.
    if (HasArg(args, Arg::lookAheadFraction())) ArgFloat(args, Arg::lookAheadFraction());
    if (HasArg(args, Arg::faceDuration())) ArgFloat(args, Arg::faceDuration());
    if (HasArg(args, Arg::upAxis())) ArgValue<Vector3>(args, Arg::upAxis());
    if (HasArg(args, Arg::onlyAxis())) script_cast<ScriptString>(ArgOf(args, Arg::onlyAxis()));
}

}  // namespace Tween

namespace { namespace ORVEX_FILE_ID {

const Tween::TweenKitMembers s_Members{[](Tween::TweenKitMembers::Builder& c) {
    using Self = Tween::TweenKit;
    using Target = const Self::GameObjectRef&;
    using Table = const Self::Args&;
    using OrvexEngine::Vector3;
    // Two overloads share each name, so the full signature picks one. The names in braces follow
    // the order of its parameters.
    c.method(ORVEX_STATIC_OVERLOAD(Public, SpinFollow, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SpinFollow, void(Target, Vector3, float)), {"target", "orientation", "duration"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ResizeFollow, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ResizeFollow, void(Target, Vector3, float)), {"target", "resize", "duration"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TranslateFollow, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TranslateFollow, void(Target, Vector3, float)), {"target", "place", "duration"})
     .method(ORVEX_STATIC_OVERLOAD(Public, FaceFollow, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, FaceFollow, void(Target, Vector3, float)), {"target", "lookAt", "duration"})
     .method(ORVEX_METHOD(Private, LateUpdate));
}};

}}  // namespace ::ORVEX_FILE_ID
