// The tween library: one component per running tween on the object it animates. Builders fill an
// argument table and launch it; the component finds its table in the registry, waits its delay,
// steps its kind through an ease curve every frame (every physics step with a rigid body), loops,
// sends its callbacks by name and leaves the registry when it ends or is destroyed.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstring>
#include <type_traits>

namespace System { class ArrayList; class Hashtable; }
namespace OrvexEngine {
// Forward declarations are enough here because the header names these classes only inside
// ScriptRef. A source file that calls into one of them needs its full header, and the same goes
// for code that instantiates a template needing the complete type.
class AudioClip;
class AudioSource;
class GameObject;
class Rigidbody;
class Texture;
class Texture2D;
// Color, Rect and Vector2 appear by value in the declarations below, which the language allows for
// an incomplete type. Defining or calling such a function needs the full type, so the calling file
// includes its header itself. Vector3 is different: stepStart and stepEnd store it by value, so
// its header is included above.
struct Color;
struct Rect;
struct Vector2;
}
template <class E, int Rank> class ScriptMultiArrayOf;

namespace Tween {

// The instance fields hold the state of one tween, so an object with three tweens carries three of
// these components. The builders, control functions and follow helpers are static and take the
// target as an argument, because their caller has no component in hand.
class TweenKit final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TweenKit);
public:
    // The values run on from 0 without gaps: QuadraticIn is 0, Linear 21 and ImpulseCurve 32.
    // Inserting a name in the middle renumbers those after it and changes the meaning of numbers
    // stored or passed as integers, so a new curve belongs at the end.
    enum class EaseType : int32_t {
        QuadraticIn, QuadraticOut, QuadraticInOut, CubicIn, CubicOut, CubicInOut, QuarticIn, QuarticOut,
        QuarticInOut, QuinticIn, QuinticOut, QuinticInOut, SineIn, SineOut, SineInOut, ExponentialIn,
        ExponentialOut, ExponentialInOut, CircularIn, CircularOut, CircularInOut, Linear, SpringSettle,
        BounceIn, BounceOut, BounceInOut, BackIn, BackOut, BackInOut, ElasticIn, ElasticOut, ElasticInOut,
        ImpulseCurve
    };
    // The numbers are written out, so reordering the names does not change them. A zeroed field
    // reads as Once, which means that a tween without a chosen loop mode ends after one pass.
    enum class LoopType : int32_t { Once = 0, Restart = 1, BackAndForth = 2 };
    // Its managed member names are the shader colour properties a tint writes ("_Color", ...).
    enum class MaterialColorSlot : int32_t { Color = 0, SpecColor = 1, Emission = 2, ReflectColor = 3 };

    // The first type argument is the result; the other three are start, end and value, in the
    // order EaseEach passes them. A curve needs exactly this signature to be held in easeFn.
    class EaseFunction final : public System::TypedDelegate<float, float, float, float> { ORVEX_SCRIPT_CLASS(EaseFunction); };
    // Takes nothing and returns nothing, so whatever a step works with has to sit in the
    // component's fields before the call.
    class ApplyFunction final : public System::TypedDelegate<void> { ORVEX_SCRIPT_CLASS(ApplyFunction); };
    class Defaults;
    class CatmullRomPath;

    using Args = ScriptRef<System::Hashtable>;
    using GameObjectRef = ScriptRef<OrvexEngine::GameObject>;
    using Text = ScriptRef<ScriptString>;

    // Fields, in their order.
    ScriptRef<ScriptString> tweenId;
    ScriptRef<ScriptString> kind;
    ScriptRef<ScriptString> variant;
    ScriptRef<ScriptString> label;
    // This is a reference, not a private copy: a change made through it is seen by whoever else
    // holds the same table.
    ScriptRef<System::Hashtable> args;
    // Has to be bound before a step calls EaseEach, which invokes it without a null test. EaseEach
    // looks at this delegate and not at easeCurve, so changing easeCurve alone leaves a running
    // tween on its old curve.
    ScriptRef<EaseFunction> easeFn;
    ScriptRef<ApplyFunction> applyFn;
    ScriptRef<OrvexEngine::AudioSource> soundSource;
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> vec3Values;
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector2>> vec2Values;
    // The one value array with two dimensions: an element is reached by two indices, where the
    // arrays beside it take one.
    ScriptRef<ScriptMultiArrayOf<OrvexEngine::Color, 2>> colorValues;
    ScriptRef<ScriptArrayOf<float>> floatValues;
    ScriptRef<ScriptArrayOf<OrvexEngine::Rect>> rectValues;
    // CatmullRomPath is only declared in this header, so code that includes nothing more can hold
    // or pass on this reference but cannot call into the path.
    ScriptRef<CatmullRomPath> pathSpline;
    EaseType easeCurve;
    // With unitsPerSecond in the table this comes from the distance and not from a given time: 10
    // units at 4 per second last 2.5 seconds. The distance is known once the kind has been
    // prepared, so the value is not final before that.
    float duration;
    // Not a constant of the tween, because a held wait leaves its remainder here: a 2 second delay
    // paused after 0.5 leaves 1.5. Code that wants the full delay for a new pass has to ask
    // TableStartDelay, or later passes would start too early.
    float startDelay;
    LoopType loopMode;
    bool running;
    bool paused;
    float elapsed;
    // EaseEach passes this unchanged to the ease function, for each component alike. It has to be
    // brought up to date before the kind's step runs, or the step repeats the value of the
    // previous frame.
    float progress;
    float delayStartedAt;
    bool useLocal;
    bool restarting;
    bool backward;
    bool resumeAfterDelay;
    // The rest of a delay is held in startDelay, its wait stopped by a pause or by the object
    // switched off, until the wait starts again.
    bool delayHeld;
    // True does not prove that a body is still there, since it can be destroyed while the tween
    // runs. Get the body from HandOverBody and test the result before moving it.
    bool drivesRigidbody;
    OrvexEngine::Space coordSpace;
    // The hand-over functions take no arguments and work from this pair. Both values therefore
    // have to come from the same step; a start left over from an earlier one would put the
    // transform back in the wrong place.
    OrvexEngine::Vector3 stepStart;
    OrvexEngine::Vector3 stepEnd;
    // A number is no use to the shader, which knows its colours by property name; ColorSlotName
    // supplies the text form.
    MaterialColorSlot colorSlot;
    float lastRealTime;
    // The real time a running pass had not yet stepped when it was paused, given back at the resume.
    float realTimeBeforePause;
    bool useRealTime;
    // A callback receiver found destroyed has been reported; its later calls are skipped quietly.
    bool receiverGoneLogged;

    // The registry: one table per launched tween that has not been removed, newest first.
    static inline ScriptRef<System::ArrayList> registry;
    // Tables stay in the list from launch to removal, so its length also counts tweens that are
    // still waiting their delay or are paused. It is not the number of tweens moving at the
    // moment.
    static ScriptRef<System::ArrayList> Registry();

    // Argument tables and launch.
    static Args ArgsFromPairs(const ScriptRef<ScriptArrayOf<ScriptRef<ScriptObject>>>& pairs);
    // Use the returned table from here on, and do not count on the one passed in having been
    // changed.
    static Args CleanArgs(const Args& table);
    // The target is passed in because the tween's component need not exist yet when this is
    // called. What the new tween should know has to be in the table by then.
    static void Launch(const GameObjectRef& target, const Args& table);
    static Text NewTweenId();
    void ReadArgs();
    // The newest registered table of this tween's object that no other of its tweens has taken:
    // the one it reads when it wakes.
    Args UnclaimedTable();

    // Life cycle.
    void Awake();
    // A coroutine, so its body can stretch over many frames. Code that runs after it has begun
    // cannot take the delay to be over or the targets to be prepared.
    Enumerator Start();
    void Update();
    void FixedUpdate();
    void LateUpdate();   // with the follow helpers, which keep a moving tween facing its lookAt
    bool FacesInLateUpdate();
    void ReadFacingKeys();
    void OnEnable();
    void OnDisable();
    void OnDestroy();
    // Time passes between the start and the end of this coroutine, and the tween may be paused,
    // switched off or destroyed meanwhile. State read before the wait has to be read again after
    // it.
    Enumerator WaitDelay();
    Enumerator RestartLoop();
    // The start delay the table asks for, which every pass waits whole.
    float TableStartDelay();
    void BeginTween();
    void StepTween();
    void FinishTween();
    void ContinueLoop();
    void StartNextPass();
    void AdvanceProgress();
    void SendCallback(const Text& callbackKey);
    void ResolveConflicts();
    void RemoveTween();
    // The counterpart of HoldDelay: what is left to wait is the remainder in startDelay, not the
    // delay in the table. Taking the table's value here would make a tween wait longer with each
    // pause.
    void ResumeDelay();

    // Kind dispatch: the kind files' rows give the prepare and step functions.
    void PrepareTargets();
    // For prepare functions: with unitsPerSecond in the table, the pass lasts distance / rate; a
    // rate of 0 or less is ignored with a warning.
    void DurationFromSpeed(float distance);

    // Ease curves.
    void SelectEase();
    // The curves from here to EaseElasticInOut are static and share the signature of EaseFunction,
    // so they can stand in for one another. The second argument is the end value itself and not
    // the change: for a move from 2 to 10 EaseEach passes 10, not 8. A formula written for a
    // change has to subtract start first.
    static float EaseQuadraticIn(float start, float end, float value);
    static float EaseQuadraticOut(float start, float end, float value);
    static float EaseQuadraticInOut(float start, float end, float value);
    static float EaseCubicIn(float start, float end, float value);
    static float EaseCubicOut(float start, float end, float value);
    static float EaseCubicInOut(float start, float end, float value);
    static float EaseQuarticIn(float start, float end, float value);
    static float EaseQuarticOut(float start, float end, float value);
    static float EaseQuarticInOut(float start, float end, float value);
    static float EaseQuinticIn(float start, float end, float value);
    static float EaseQuinticOut(float start, float end, float value);
    static float EaseQuinticInOut(float start, float end, float value);
    static float EaseSineIn(float start, float end, float value);
    static float EaseSineOut(float start, float end, float value);
    static float EaseSineInOut(float start, float end, float value);
    static float EaseExponentialIn(float start, float end, float value);
    static float EaseExponentialOut(float start, float end, float value);
    static float EaseExponentialInOut(float start, float end, float value);
    static float EaseCircularIn(float start, float end, float value);
    static float EaseCircularOut(float start, float end, float value);
    static float EaseCircularInOut(float start, float end, float value);
    static float EaseLinear(float start, float end, float value);
    static float EaseSpringSettle(float start, float end, float value);
    static float EaseBounceIn(float start, float end, float value);
    static float EaseBounceOut(float start, float end, float value);
    static float EaseBounceInOut(float start, float end, float value);
    static float EaseBackIn(float start, float end, float value);
    static float EaseBackOut(float start, float end, float value);
    static float EaseBackInOut(float start, float end, float value);
    static float EaseElasticIn(float start, float end, float value);
    static float EaseElasticOut(float start, float end, float value);
    static float EaseElasticInOut(float start, float end, float value);
    // EaseEach treats angles as plain numbers: with a straight-line curve, 350 to 10 passes
    // through 180 halfway, although the two directions are 20 degrees apart. A kind that should
    // turn the short way has to allow for that before or during easing. This function has the
    // EaseFunction signature, so it can be bound as one.
    static float AngleLerp(float start, float end, float value);
    // Takes an amplitude and a value, without start and end, so it does not fit EaseFunction and
    // cannot be bound to easeFn. Code using it calls it directly, per axis, and not through
    // EaseEach.
    static float PunchCurve(float amplitude, float value);

    // Values, tints, sound and one-shot, translate, path and face kinds, and the follow helpers.
    void PrepareNumericScalar();
    // The step functions have no parameters and share their data with the matching prepare
    // function through the fields. The prepare function has to run first, and a change to what it
    // stores has to be made in both.
    void StepNumericScalar();
    void PrepareNumericPair();
    void StepNumericPair();
    void PrepareNumericTriple();
    void StepNumericTriple();
    void PrepareNumericTint();
    void StepNumericTint();
    void PrepareNumericRectangle();
    void StepNumericRectangle();
    void PrepareTint();
    void StepTint();
    void PrepareSound();
    void StepSound();
    void PrepareOneShot();
    void StepOneShot();
    void PrepareTranslatePath();
    void StepTranslatePath();
    void PrepareTranslateToward();
    void StepTranslateToward();
    void PrepareTranslateShift();
    void StepTranslateShift();
    void PrepareFace();
    void StepFace();

    // Approach steppers and the follow helpers: one step toward a target per call.
    static float ApproachFloat(float current, float target, float speed);
    static OrvexEngine::Vector2 ApproachVector2(OrvexEngine::Vector2 current, OrvexEngine::Vector2 target, float speed);
    static OrvexEngine::Vector3 ApproachVector3(OrvexEngine::Vector3 current, OrvexEngine::Vector3 target, float speed);
    static OrvexEngine::Rect ApproachRect(OrvexEngine::Rect current, OrvexEngine::Rect target, float speed);
    // The follow helpers do one step and return, leaving nothing behind that goes on stepping. A
    // single call moves the target part of the way; the caller repeats it each frame for as long
    // as the target should follow.
    static void TintFollow(const GameObjectRef& target, const Args& table);
    static void TintFollow(const GameObjectRef& target, OrvexEngine::Color tint, float duration);
    static void FadeFollow(const GameObjectRef& target, const Args& table);
    static void FadeFollow(const GameObjectRef& target, float opacity, float duration);
    static void SoundFollow(const GameObjectRef& target, const Args& table);
    // Volume, pitch and duration are three floats in a row, so the compiler accepts them in the
    // wrong order. SoundToward and SoundReturn use the same order, with the time last.
    static void SoundFollow(const GameObjectRef& target, float volume, float pitch, float duration);
    static void SpinFollow(const GameObjectRef& target, const Args& table);
    static void SpinFollow(const GameObjectRef& target, OrvexEngine::Vector3 orientation, float duration);
    static void ResizeFollow(const GameObjectRef& target, const Args& table);
    static void ResizeFollow(const GameObjectRef& target, OrvexEngine::Vector3 resize, float duration);
    static void TranslateFollow(const GameObjectRef& target, const Args& table);
    static void TranslateFollow(const GameObjectRef& target, OrvexEngine::Vector3 place, float duration);
    static void FaceFollow(const GameObjectRef& target, const Args& table);
    static void FaceFollow(const GameObjectRef& target, OrvexEngine::Vector3 lookAt, float duration);

    // Each float component of the value eased on its own at the current progress.
    template <class T> T EaseEach(const T& start, const T& end) {
        // memcpy is defined only for trivially copyable types, and the size has to divide into
        // whole floats. The check cannot see what the members are: a struct of int32_t passes too,
        // and its bits would be read as floats. Use EaseEach with types made up of floats alone.
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
        // Four floats give 16 / 4 = 4 components and a plain float gives 1, so a single number
        // goes through the same code as a vector.
        constexpr size_t kCount = sizeof(T) / sizeof(float);
        float from[kCount], to[kCount];
        // The bytes are copied because reading a struct through a float pointer would break the
        // aliasing rules. The copies also leave the caller's start and end untouched for the next
        // step.
        std::memcpy(from, &start, sizeof(T));
        std::memcpy(to, &end, sizeof(T));
        // Results overwrite the start values in place, which works because component i depends on
        // index i alone. With a straight-line curve, 2 to 10 at progress 0.25 gives 4. Nothing is
        // clamped, so a curve that overshoots carries its value past end, for a colour component
        // as much as for a position.
        for (size_t i = 0; i < kCount; ++i) from[i] = easeFn->Invoke(from[i], to[i], progress);
        // Needs a T with a default constructor, which the assertion above does not test; a type
        // without one fails to compile here.
        T eased;
        std::memcpy(&eased, from, sizeof(T));
        return eased;
    }
    // The axis keys present replace those components.
    static OrvexEngine::Vector3 AxisOverrides(const Args& table, OrvexEngine::Vector3 value);

private:
    // Declared without a body, so the definition has to be visible wherever it is instantiated; a
    // call from another source file would compile but not link. The result goes out through
    // current, the one parameter that is not const.
    template <class T> void StepPayload(const T& start, const T& end, T& current);
    ScriptRef<OrvexEngine::AudioSource> TableOrOwnSource();
    bool EndIfSourceGone();
    void WriteTint(int32_t column);
    Text ColorSlotName();
    static void TurnToFace(const ScriptRef<OrvexEngine::Transform>& transform, const Args& table);
    static OrvexEngine::Vector3 KeepOnlyAxis(OrvexEngine::Vector3 turned, OrvexEngine::Vector3 start, const ScriptRef<ScriptObject>& axis);
    static float FollowSmoothTime(const Args& table);
    // There is no velocity parameter, so the returned value is the one thing a caller carries from
    // one call to the next. The overload for vectors is chosen by the argument type.
    static float DampedStep(float current, float target, float smoothTime);
    // Kept apart from DampedStep because angles wrap: 350 and 10 differ by 340 as plain numbers
    // but by 20 on the circle, and smoothing the plain difference would turn the long way round.
    static float DampedAngleStep(float current, float target, float smoothTime);
    static OrvexEngine::Vector3 DampedStep(OrvexEngine::Vector3 current, OrvexEngine::Vector3 target, float smoothTime);
    static OrvexEngine::Vector3 DampedAngleStep(OrvexEngine::Vector3 current, OrvexEngine::Vector3 target, float smoothTime);

public:
    // (end of the values-to-face block)

    // Builders: a pair form with fixed arguments and a table form. The screen fades run on the
    // fade layer, which the fade-layer functions keep here.
    static inline ScriptRef<OrvexEngine::GameObject> fadeCamera;
    // Has a table form alone. The value can be a scalar, pair, triple, tint or rectangle, as the
    // PrepareNumeric functions show, and no single fixed argument list fits them.
    static void NumericToward(const GameObjectRef& target, const Args& table);
    static void TintToward(const GameObjectRef& target, OrvexEngine::Color color, float time);
    static void TintToward(const GameObjectRef& target, const Args& table);
    static void TintReturn(const GameObjectRef& target, OrvexEngine::Color color, float time);
    static void TintReturn(const GameObjectRef& target, const Args& table);
    static void FadeToward(const GameObjectRef& target, float alpha, float time);
    static void FadeToward(const GameObjectRef& target, const Args& table);
    static void FadeReturn(const GameObjectRef& target, float alpha, float time);
    static void FadeReturn(const GameObjectRef& target, const Args& table);
    // Takes no target, because the object is the one in fadeCamera. Screen fades therefore share
    // one layer, and two started together work on the same object.
    static void ScreenFadeToward(float amount, float time);
    static void ScreenFadeToward(const Args& table);
    static void ScreenFadeReturn(float amount, float time);
    static void ScreenFadeReturn(const Args& table);
    static void SoundToward(const GameObjectRef& target, float volume, float pitch, float time);
    static void SoundToward(const GameObjectRef& target, const Args& table);
    static void SoundReturn(const GameObjectRef& target, float volume, float pitch, float time);
    static void SoundReturn(const GameObjectRef& target, const Args& table);
    // The last float is a delay, where the neighbouring builders take a time: 0.5 puts the sound
    // off by half a second and does not shorten it.
    static void OneShotSound(const GameObjectRef& target, const ScriptRef<OrvexEngine::AudioClip>& clip, float delay);
    static void OneShotSound(const GameObjectRef& target, const Args& table);
    static void FaceToward(const GameObjectRef& target, OrvexEngine::Vector3 point, float time);
    static void FaceToward(const GameObjectRef& target, const Args& table);
    static void FaceReturn(const GameObjectRef& target, OrvexEngine::Vector3 point, float time);
    static void FaceReturn(const GameObjectRef& target, const Args& table);
    static void TweenFromTransformArgs(const GameObjectRef& target, OrvexEngine::Vector3 point, float time);
    static void TweenFromTransformArgs(const GameObjectRef& target, const Args& table);
    static void TranslateReturn(const GameObjectRef& target, OrvexEngine::Vector3 point, float time);
    static void TranslateReturn(const GameObjectRef& target, const Args& table);
    // The amount has the same type as the point of TranslateReturn, so the compiler does not catch
    // one passed for the other. For an object at x = 5, an amount of 2 is a distance, while a
    // point of 2 is a place.
    static void TranslateOffset(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time);
    static void TranslateOffset(const GameObjectRef& target, const Args& table);
    static void TweenWithArgs(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time);
    static void TweenWithArgs(const GameObjectRef& target, const Args& table);
    static void ResizeToward(const GameObjectRef& target, OrvexEngine::Vector3 scale, float time);
    static void ResizeToward(const GameObjectRef& target, const Args& table);
    static void ResizeReturn(const GameObjectRef& target, OrvexEngine::Vector3 scale, float time);
    static void ResizeReturn(const GameObjectRef& target, const Args& table);
    static void ResizeOffset(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time);
    static void ResizeOffset(const GameObjectRef& target, const Args& table);
    static void ResizeRelative(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time);
    static void ResizeRelative(const GameObjectRef& target, const Args& table);
    static void SpinToward(const GameObjectRef& target, OrvexEngine::Vector3 angles, float time);
    static void SpinToward(const GameObjectRef& target, const Args& table);
    static void SpinReturn(const GameObjectRef& target, OrvexEngine::Vector3 angles, float time);
    static void SpinReturn(const GameObjectRef& target, const Args& table);
    static void SpinOffset(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time);
    static void SpinOffset(const GameObjectRef& target, const Args& table);
    static void SpinRelative(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time);
    static void SpinRelative(const GameObjectRef& target, const Args& table);
    static void JitterPlace(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time);
    static void JitterPlace(const GameObjectRef& target, const Args& table);
    static void JitterResize(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time);
    static void JitterResize(const GameObjectRef& target, const Args& table);
    static void JitterOrientation(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time);
    static void JitterOrientation(const GameObjectRef& target, const Args& table);
    static void ImpulsePlace(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time);
    static void ImpulsePlace(const GameObjectRef& target, const Args& table);
    static void ImpulseOrientation(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time);
    static void ImpulseOrientation(const GameObjectRef& target, const Args& table);
    static void ImpulseResize(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time);
    static void ImpulseResize(const GameObjectRef& target, const Args& table);
    static void Prime(const GameObjectRef& target);

    // Control functions.
    static void StopObject(const GameObjectRef& target);
    // The flag is a separate overload and not a default argument, so the short form can be
    // registered or bound as a function of its own.
    static void StopObject(const GameObjectRef& target, bool includeChildren);
    static void StopKind(const GameObjectRef& target, const Text& filter);
    static void StopKind(const GameObjectRef& target, const Text& filter, bool includeChildren);
    // Labels and kind filters are both Text, so mixing up StopByLabel and StopKind still compiles.
    // Selecting by label exists for stopping alone; the pause, resume and count functions offer
    // object and kind.
    static void StopByLabel(const GameObjectRef& target, const Text& name);
    static void StopByLabel(const GameObjectRef& target, const Text& name, bool includeChildren);
    static void StopAll();
    static void StopAllOfKind(const Text& filter);
    static void StopAllByLabel(const Text& name);
    static void PauseObject(const GameObjectRef& target);
    static void PauseObject(const GameObjectRef& target, bool includeChildren);
    static void PauseKind(const GameObjectRef& target, const Text& filter);
    static void PauseKind(const GameObjectRef& target, const Text& filter, bool includeChildren);
    static void PauseAll();
    static void PauseAllOfKind(const Text& filter);
    static void ResumeObject(const GameObjectRef& target);
    static void ResumeObject(const GameObjectRef& target, bool includeChildren);
    static void ResumeKind(const GameObjectRef& target, const Text& filter);
    static void ResumeKind(const GameObjectRef& target, const Text& filter, bool includeChildren);
    static void ResumeAll();
    static void ResumeAllOfKind(const Text& filter);
    static int32_t CountAll();
    static int32_t CountAllOfKind(const Text& filter);
    // Unlike the stop, pause and resume functions, counting has no includeChildren form. A total
    // over a hierarchy has to be added up by the caller.
    static int32_t CountOnObject(const GameObjectRef& target);
    static int32_t CountOnObjectOfKind(const GameObjectRef& target, const Text& filter);

    // Scale, rotate, shake and punch kinds, the path spline and queries, drawing and the fade layer.
    void PrepareScaleTo();
    void PrepareScaleBy();
    void PrepareScaleAdd();
    // Serves the three scale kinds, which differ in how their prepare functions arrive at the end
    // value. A change here affects them together.
    void StepScale();
    void PrepareRotateTo();
    void StepRotateTo();
    void PrepareRotateAdd();
    void PrepareRotateBy();
    // Shared by PrepareRotateAdd and PrepareRotateBy, while the rotate-to kind has a step of its
    // own. Both prepare functions have to leave their values in the same form.
    void StepRotateRelative();
    void PrepareShakePosition();
    void StepShakePosition();
    void PrepareShakeScale();
    void StepShakeScale();
    void PrepareShakeRotation();
    void StepShakeRotation();
    void PreparePunchPosition();
    void StepPunchPosition();
    void PreparePunchRotation();
    void StepPunchRotation();
    void PreparePunchScale();
    void StepPunchScale();
    // Paths: control points two longer than the points, the curve through them, its length, and
    // placing and sampling along it.
    using Points = ScriptArrayOf<OrvexEngine::Vector3>;
    using Transforms = ScriptArrayOf<ScriptRef<OrvexEngine::Transform>>;
    static ScriptRef<Points> BuildControlPoints(const ScriptRef<Points>& points);
    // Expects the result of BuildControlPoints, not the raw path. A Catmull-Rom segment needs a
    // neighbour on either side, so the outermost entries merely guide the curve: 4 points become 6
    // control points and give 6 - 3 = 3 segments. Given the raw points, the curve would miss the
    // first and the last.
    static OrvexEngine::Vector3 CatmullRomPoint(const ScriptRef<Points>& controlPoints, float percentage);
    static float MeasurePathLength(const ScriptRef<Points>& path);
    static float MeasurePathLength(const ScriptRef<Transforms>& path);
    // The four overloads combine two choices: the target as a game object or as its transform, and
    // the path as points or as transforms.
    static void PlaceOnPath(const ScriptRef<OrvexEngine::GameObject>& target, const ScriptRef<Points>& path, float percentage);
    static void PlaceOnPath(const ScriptRef<OrvexEngine::Transform>& target, const ScriptRef<Points>& path, float percentage);
    static void PlaceOnPath(const ScriptRef<OrvexEngine::GameObject>& target, const ScriptRef<Transforms>& path, float percentage);
    static void PlaceOnPath(const ScriptRef<OrvexEngine::Transform>& target, const ScriptRef<Transforms>& path, float percentage);
    static OrvexEngine::Vector3 SamplePath(const ScriptRef<Points>& path, float percentage);
    static OrvexEngine::Vector3 SamplePath(const ScriptRef<Transforms>& path, float percentage);
    // The world positions of the transforms at this moment, in order.
    static ScriptRef<Points> PositionsOf(const ScriptRef<Transforms>& transforms);
    // Logs an error for a path of fewer than two points.
    static bool AcceptsPath(const ScriptRef<Points>& path);
    // Path drawing as gizmo lines; the editor-line mode only reports each segment.
    static void DrawPolyline(const ScriptRef<Points>& points, OrvexEngine::Color color, const ScriptRef<ScriptString>& mode);
    static void DrawSplinePath(const ScriptRef<Points>& points, OrvexEngine::Color color, const ScriptRef<ScriptString>& mode);
    // Each preview name comes in four overloads: points or transforms, with or without a colour. A
    // new variant needs the full set to stay interchangeable with the others.
    static void PreviewPolyline(const ScriptRef<Points>& line);
    static void PreviewPolyline(const ScriptRef<Points>& line, OrvexEngine::Color color);
    static void PreviewPolyline(const ScriptRef<Transforms>& line);
    static void PreviewPolyline(const ScriptRef<Transforms>& line, OrvexEngine::Color color);
    static void PreviewPolylineAsGizmo(const ScriptRef<Points>& line);
    static void PreviewPolylineAsGizmo(const ScriptRef<Points>& line, OrvexEngine::Color color);
    static void PreviewPolylineAsGizmo(const ScriptRef<Transforms>& line);
    static void PreviewPolylineAsGizmo(const ScriptRef<Transforms>& line, OrvexEngine::Color color);
    static void PreviewPolylineInEditor(const ScriptRef<Points>& line);
    static void PreviewPolylineInEditor(const ScriptRef<Points>& line, OrvexEngine::Color color);
    static void PreviewPolylineInEditor(const ScriptRef<Transforms>& line);
    static void PreviewPolylineInEditor(const ScriptRef<Transforms>& line, OrvexEngine::Color color);
    static void PreviewPath(const ScriptRef<Points>& path);
    static void PreviewPath(const ScriptRef<Points>& path, OrvexEngine::Color color);
    static void PreviewPath(const ScriptRef<Transforms>& path);
    static void PreviewPath(const ScriptRef<Transforms>& path, OrvexEngine::Color color);
    static void PreviewPathAsGizmo(const ScriptRef<Points>& path);
    static void PreviewPathAsGizmo(const ScriptRef<Points>& path, OrvexEngine::Color color);
    static void PreviewPathAsGizmo(const ScriptRef<Transforms>& path);
    static void PreviewPathAsGizmo(const ScriptRef<Transforms>& path, OrvexEngine::Color color);
    static void PreviewPathInEditor(const ScriptRef<Points>& path);
    static void PreviewPathInEditor(const ScriptRef<Points>& path, OrvexEngine::Color color);
    static void PreviewPathInEditor(const ScriptRef<Transforms>& path);
    static void PreviewPathInEditor(const ScriptRef<Transforms>& path, OrvexEngine::Color color);
    // The screen fade layer (fadeCamera): one game object with a screen-sized GUI texture.
    static ScriptRef<OrvexEngine::Texture2D> MakeSolidScreenTexture(OrvexEngine::Color color);
    static ScriptRef<OrvexEngine::GameObject> CreateFadeLayer(const ScriptRef<OrvexEngine::Texture>& texture, int32_t depth);
    static ScriptRef<OrvexEngine::GameObject> CreateFadeLayer(const ScriptRef<OrvexEngine::Texture>& texture);
    static ScriptRef<OrvexEngine::GameObject> CreateFadeLayer();
    static void SetFadeLayerTexture(const ScriptRef<OrvexEngine::Texture>& texture);
    static void SetFadeLayerDepth(int32_t depth);
    static void RemoveFadeLayer();
    // Shared by the resize, spin, jitter and impulse kinds.
    OrvexEngine::Vector3 TargetValue(const ScriptRef<ScriptObject>& target, OrvexEngine::Vector3 start,
                                     OrvexEngine::Vector3 (OrvexEngine::Transform::*valueOf)());
    // The rule is a plain function pointer, so a lambda passed here cannot capture anything. The
    // current component comes first and the table's value second, which matters for a rule that is
    // not symmetric.
    OrvexEngine::Vector3 ApplyAxes(OrvexEngine::Vector3 end, float (*rule)(float component, float value));
    // The operation is passed twice, once for a whole vector and once for a single axis. Both have
    // to do the same: if 2 and 3 make 5 by vector, they must not make 6 by axis, or the end would
    // depend on how the amount was written in the table.
    OrvexEngine::Vector3 EndByAmount(OrvexEngine::Vector3 start, OrvexEngine::Vector3 (*byVector)(OrvexEngine::Vector3, OrvexEngine::Vector3),
                                     float (*byAxis)(float, float));
    OrvexEngine::Vector3 Amplitude();
    void PrepareStartEnd(OrvexEngine::Vector3 start, OrvexEngine::Vector3 end, int32_t entries);
    // The rigid-body hand-overs: the transform goes back to stepStart and the body moves to stepEnd.
    void HandOverPosition();
    // Putting the transform back first leaves the body the whole way from stepStart to stepEnd to
    // travel. Left at the end, it would have no distance to cover and the physics would see a jump
    // in place of a motion.
    void HandOverRotation();
    // The body to hand over to; none when the tween drives none or its body is gone.
    ScriptRef<OrvexEngine::Rigidbody> HandOverBody();
    void PrepareShake(OrvexEngine::Vector3 start);
    OrvexEngine::Vector3 ShakeOffset();
    void PunchOffsets();
    // (end of the scale-to-fade-layer block)

private:
    void PauseTween();
    void HoldDelay();
    bool MatchesKind(const Text& filter);
    // A template without a body here, so it can be used where its definition is visible. The
    // action may run more than once and must not use up what it captured on the first call.
    template <class Act> static void ForEachTween(const GameObjectRef& target, bool includeChildren, Act&& act);
    // Returns an array of its own and not the registry list, so a caller that stops tweens while
    // going through it does not shift the entries still to come.
    static ScriptRef<ScriptArrayOf<GameObjectRef>> RegistryOwners();
    template <class Act> static void ForEachOwner(Act&& act);
};

}  // namespace Tween
