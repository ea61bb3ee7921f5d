// The public builders: each cleans the caller's table, does its own work, names the kind and
// variant and launches; each pair form packs its fixed arguments into a table first.
#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/Tween/ColorHolder.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKindTable.h"
#include "Managed/Tween/TweenKit.h"
#include "Managed/Tween/TweenKitDefaults.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <initializer_list>

namespace { namespace ORVEX_FILE_ID {

using namespace Tween;
using OrvexEngine::Color;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;
using Args = TweenKit::Args;
using Value = ScriptRef<ScriptObject>;

// The value under the key must be a boxed T. Every caller in this file tests the key with Has
// first, so a key the table lacks never reaches the unboxing.
template <class T> T Read(const Args& table, ScriptString* key) { return Unbox<T>(table->get_Item(key)); }
// Tests that the key is present, not what it holds, so a key stored with a null value still counts
// as given.
bool Has(const Args& table, ScriptString* key) { return table->ContainsKey(key); }

// The list is flat and alternates key, value, key, value, so it must have an even length and keep
// that order. Keys and boxed values mix freely because each converts to a plain object reference,
// and ArgsFromPairs turns the array into a table.
Args Pairs(std::initializer_list<Value> items) {
    auto array = ScriptArrayOf<Value>::Create(int32_t(items.size()));
    int32_t i = 0;
    for (const Value& item : items) array->Set(i++, item);
    return TweenKit::ArgsFromPairs(array);
}
// Shared by the pair forms of the offset, relative, jitter and impulse builders, which all take
// one vector under the amount key and a duration.
Args AmountPairs(const Vector3& amount, float time) {
    return Pairs({Arg::amount(), Box(amount), Arg::duration(), Box(time)});
}

// The last step of each table builder that launches a tween itself. It writes into the table it is
// given, so kind and variant override any entries the caller put under those keys. A null variant
// writes nothing, which is how a kind without variants is launched.
void LaunchAs(const TweenKit::GameObjectRef& target, const Args& table, ScriptString* kind, ScriptString* variant) {
    table->set_Item(Arg::kind(), kind);
    if (variant) table->set_Item(Arg::variant(), variant);
    TweenKit::Launch(target, table);
}

// Fills in the curve only when the caller gave none. The value, tint and sound builders use it;
// the movement builders do not, and launch without a curve key unless the caller supplied one or
// the builder sets its own.
void DefaultLinear(const Args& table) {
    if (!Has(table, Arg::curve())) table->set_Item(Arg::curve(), Box(TweenKit::EaseType::Linear));
}

// The axis keys override the components of a vector.
Vector3 WithAxes(Vector3 value, const Args& table) {
    // Each axis is tested alone, so one key changes one component: (1, 2, 3) with only axisY = 5
    // becomes (1, 5, 3), and with no axis keys the vector comes back unchanged.
    if (Has(table, Arg::axisX())) value.x = Read<float>(table, Arg::axisX());
    if (Has(table, Arg::axisY())) value.y = Read<float>(table, Arg::axisY());
    if (Has(table, Arg::axisZ())) value.z = Read<float>(table, Arg::axisZ());
    return value;
}

// A key that holds a transform or a vector: the transform's value by `of`, else the vector.
template <class Of> Vector3 TransformOrVector(const Args& table, ScriptString* key, Of of) {
    // The transform cast is tried first because it simply yields null for a boxed vector, which
    // then falls to the unboxing. The key must be present and hold one of the two types.
    const Value value = table->get_Item(key);
    if (const ScriptRef<Transform> transform = as_cast<Transform>(value)) return of(transform);
    return Unbox<Vector3>(value);
}
// These three readers share one signature so that they can be passed as the `of` argument of
// TransformOrVector and CopyTransform. Position and angles are read in world space, scale in local
// space.
Vector3 WorldPosition(const ScriptRef<Transform>& t) { return t->get_position(); }
Vector3 WorldAngles(const ScriptRef<Transform>& t) { return t->get_eulerAngles(); }
Vector3 LocalScale(const ScriptRef<Transform>& t) { return t->get_localScale(); }

// A transform under the key becomes its value now, so the tween does not follow it later.
template <class Of> void CopyTransform(const Args& table, ScriptString* key, Of of) {
    // A vector, or a key that is absent, gives a null cast and leaves the table as it was, so
    // callers need not test the key first.
    if (const ScriptRef<Transform> transform = as_cast<Transform>(table->get_Item(key))) table->set_Item(key, Box(of(transform)));
}

// Use the same local flag here and in SetPosition within one builder. Reading in one space and
// writing in the other would move any object whose parent is not at the identity.
Vector3 Position(const ScriptRef<Transform>& t, bool local) { return local ? t->get_localPosition() : t->get_position(); }
void SetPosition(const ScriptRef<Transform>& t, bool local, Vector3 value) {
    if (local) t->set_localPosition(value);
    else t->set_position(value);
}
// The table's local key wins over the shared default in both directions: with useLocal true, a
// table that says false still gives world space. The static fields are set up first because the
// default is read straight from one of them.
bool LocalMode(const Args& table) {
    TweenKit::Defaults::EnsureStaticFields();
    return Has(table, Arg::local()) ? Read<bool>(table, Arg::local()) : TweenKit::Defaults::useLocal;
}

// Copies of the table on every child, marked so that they send no callbacks.
void LaunchOnChildren(const TweenKit::GameObjectRef& target, const Args& table,
                      void (*builder)(const TweenKit::GameObjectRef&, const Args&)) {
    // Children are included unless the table says otherwise: an absent key means yes, and only an
    // explicit false stops here.
    if (Has(table, Arg::includeChildren()) && !Read<bool>(table, Arg::includeChildren())) return;
    const ScriptRef<Transform> transform = target->get_transform();
    for (int32_t i = 0; i < transform->get_childCount(); ++i) {
        // Each child gets its own table because the builder writes its results and the kind into
        // it, and the child mark must not reach the parent's table. The copy keeps
        // includeChildren, so a builder that calls this function again carries the tween down the
        // whole hierarchy, one level at a time.
        const Args copy = New<System::Hashtable>(table);
        copy->set_Item(Arg::childCopy(), Box(true));
        builder(transform->GetChild(i)->get_gameObject(), copy);
    }
}

// Guards all four screen fade builders. It reports the failure itself, so callers just skip their
// work on false. The pair forms test before they pack and the table forms test again; a missing
// layer stops at the first test, so one call logs one error.
bool FadeLayerAlive() {
    if (OrvexEngine::Object::op_Implicit(TweenKit::fadeCamera)) return true;
    OrvexEngine::Debug::LogError("Tween Error: a screen fade needs the fade layer; add it first."_s);
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

void TweenKit::NumericToward(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    const Args table = CleanArgs(given);
    // All three keys are required, and a call that lacks one logs an error and launches nothing.
    // Later code can therefore rely on the start, the end and the step callback being in the
    // table.
    if (!Has(table, Arg::onStep()) || !Has(table, Arg::fromValue()) || !Has(table, Arg::toValue())) {
        OrvexEngine::Debug::LogError("Tween Error: a value tween needs onStep, fromValue and toValue."_s);
        return;
    }
    const Value from = table->get_Item(Arg::fromValue());
    // A null start value gives a null type, matches no variant below and ends in the second error
    // instead of being dereferenced.
    ScriptClass* type = from ? from->GetClass() : nullptr;
    using Orvex::Script::ClassOfType;
    // The variant follows from the exact class of the start value alone; the end value is not
    // compared with it here. A Vector3 start selects triple and a float selects scalar, while a
    // value still boxed as an integer at this point matches nothing and is refused.
    ScriptString* variant = type == ClassOfType<OrvexEngine::Vector2>() ? Arg::pair()
                            : type == ClassOfType<Vector3>()             ? Arg::triple()
                            : type == ClassOfType<OrvexEngine::Rect>()   ? Arg::rectangle()
                            : type == ClassOfType<float>()               ? Arg::scalar()
                            : type == ClassOfType<Color>()               ? Arg::tint()
                                                                         : nullptr;
    if (!variant) {
        OrvexEngine::Debug::LogError("Tween Error: fromValue must be a float, Vector2, Vector3, Color or Rect."_s);
        return;
    }
    DefaultLinear(table);
    LaunchAs(target, table, Arg::numeric(), variant);
}

// Builds a two-entry table and passes it to the table overload, so both forms share the same
// cleaning, child handling and defaults.
void TweenKit::TintToward(const GameObjectRef& target, OrvexEngine::Color color, float time) {
    using namespace ORVEX_FILE_ID;
    TintToward(target, Pairs({Arg::tint(), Box(color), Arg::duration(), Box(time)}));
}
void TweenKit::TintToward(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    const Args table = CleanArgs(given);
    // Children are launched from the cleaned table before this object adds its own curve and kind.
    // Each child's copy then goes through the full builder and gets those entries for itself.
    LaunchOnChildren(target, table, [](const GameObjectRef& child, const Args& copy) { TintToward(child, copy); });
    DefaultLinear(table);
    LaunchAs(target, table, Arg::tint(), Arg::toValue());
}

// The colour given here is where the tween starts, not where it ends; the end is the colour the
// object has at the time of the call.
void TweenKit::TintReturn(const GameObjectRef& target, OrvexEngine::Color color, float time) {
    using namespace ORVEX_FILE_ID;
    TintReturn(target, Pairs({Arg::tint(), Box(color), Arg::duration(), Box(time)}));
}
// Jumps to the given colour at once and then runs an ordinary tint tween back to the colour found
// before the jump. With a white object, FadeReturn to alpha 0 over 2 seconds writes (1, 1, 1, 0)
// now and tweens to (1, 1, 1, 1).
void TweenKit::TintReturn(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    const Args table = CleanArgs(given);
    // This has to come before the tint key is overwritten below. Otherwise the children would
    // receive this object's own colour as their start, and the alpha keys removed further down
    // would already be gone from their copies.
    LaunchOnChildren(target, table, [](const GameObjectRef& child, const Args& copy) { TintReturn(child, copy); });
    DefaultLinear(table);
    const ColorHolder holder = FindColorHolder(target);
    const Color current = ReadMainColor(holder);
    // Starting from the current colour means that channels the table does not mention keep their
    // value and do not visibly change.
    Color start = current;
    // A whole colour takes precedence, and the single channel keys are looked at only without one.
    if (Has(table, Arg::tint())) {
        start = Read<Color>(table, Arg::tint());
    } else {
        if (Has(table, Arg::redLevel())) start.r = Read<float>(table, Arg::redLevel());
        if (Has(table, Arg::greenLevel())) start.g = Read<float>(table, Arg::greenLevel());
        if (Has(table, Arg::blueLevel())) start.b = Read<float>(table, Arg::blueLevel());
        if (Has(table, Arg::alphaLevel())) start.a = Read<float>(table, Arg::alphaLevel());
    }
    // An explicit alpha is applied after the colour, so it replaces the alpha of a given tint as
    // well. The amount key is preferred over opacity. The key used is removed because it described
    // the start: FadeToward passes the same kind of key to the tint tween as its goal, so leaving
    // it would compete with the colour being restored.
    if (Has(table, Arg::amount())) {
        start.a = Read<float>(table, Arg::amount());
        table->Remove(Arg::amount());
    } else if (Has(table, Arg::opacity())) {
        start.a = Read<float>(table, Arg::opacity());
        table->Remove(Arg::opacity());
    }
    // The start must be visible on the object before the launch, since the table carries only the
    // destination.
    WriteMainColor(holder, start);
    // The key changes meaning here: on entry it held the start colour, from now on it holds the
    // remembered colour to return to.
    table->set_Item(Arg::tint(), Box(current));
    LaunchAs(target, table, Arg::tint(), Arg::toValue());
}

// Packs the alpha under opacity, not under tint, so the tint tween is given no colour to change
// to.
void TweenKit::FadeToward(const GameObjectRef& target, float alpha, float time) {
    using namespace ORVEX_FILE_ID;
    FadeToward(target, Pairs({Arg::opacity(), Box(alpha), Arg::duration(), Box(time)}));
}
// A fade is a tint whose table names only an alpha. The table is passed on untouched because
// TintToward does the cleaning, and fading children follows from that too.
void TweenKit::FadeToward(const GameObjectRef& target, const Args& table) { using namespace ORVEX_FILE_ID; TintToward(target, table); }
void TweenKit::FadeReturn(const GameObjectRef& target, float alpha, float time) {
    using namespace ORVEX_FILE_ID;
    FadeReturn(target, Pairs({Arg::opacity(), Box(alpha), Arg::duration(), Box(time)}));
}
// Relies on TintReturn to move the alpha key into the start colour and to restore the old alpha.
void TweenKit::FadeReturn(const GameObjectRef& target, const Args& table) { using namespace ORVEX_FILE_ID; TintReturn(target, table); }

// The value travels under the amount key here, where the object fades use opacity; TintReturn
// reads either as an alpha.
void TweenKit::ScreenFadeToward(float amount, float time) {
    using namespace ORVEX_FILE_ID;
    if (FadeLayerAlive()) ScreenFadeToward(Pairs({Arg::amount(), Box(amount), Arg::duration(), Box(time)}));
}
void TweenKit::ScreenFadeToward(const Args& table) {
    using namespace ORVEX_FILE_ID;
    // The shared fadeCamera object is the target, so a screen fade is a plain tint of that object
    // and callers pass no target of their own.
    if (FadeLayerAlive()) TintToward(fadeCamera, table);
}
void TweenKit::ScreenFadeReturn(float amount, float time) {
    using namespace ORVEX_FILE_ID;
    if (FadeLayerAlive()) ScreenFadeReturn(Pairs({Arg::amount(), Box(amount), Arg::duration(), Box(time)}));
}
// Same route as ScreenFadeToward but through TintReturn: the layer jumps to the given amount and
// then fades back to the alpha it had.
void TweenKit::ScreenFadeReturn(const Args& table) {
    using namespace ORVEX_FILE_ID;
    if (FadeLayerAlive()) TintReturn(fadeCamera, table);
}

// Both levels are always packed, so this form drives volume and pitch together. Use the table form
// to name only one of them.
void TweenKit::SoundToward(const GameObjectRef& target, float volume, float pitch, float time) {
    using namespace ORVEX_FILE_ID;
    SoundToward(target, Pairs({Arg::volumeLevel(), Box(volume), Arg::pitchLevel(), Box(pitch), Arg::duration(), Box(time)}));
}
void TweenKit::SoundToward(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    const Args table = CleanArgs(given);
    DefaultLinear(table);
    LaunchAs(target, table, Arg::sound(), Arg::toValue());
}

// Volume and pitch are the starting levels; the tween ends at the levels the source has when this
// is called.
void TweenKit::SoundReturn(const GameObjectRef& target, float volume, float pitch, float time) {
    using namespace ORVEX_FILE_ID;
    SoundReturn(target, Pairs({Arg::volumeLevel(), Box(volume), Arg::pitchLevel(), Box(pitch), Arg::duration(), Box(time)}));
}
void TweenKit::SoundReturn(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    const Args table = CleanArgs(given);
    ScriptRef<OrvexEngine::AudioSource> source;
    // A source named in the table wins, and the target's own audio is not consulted then. Without
    // the key, the target's source is taken only if the engine's object test says it is alive, so
    // a destroyed one is treated as missing.
    if (Has(table, Arg::soundSource())) source = script_cast<OrvexEngine::AudioSource>(table->get_Item(Arg::soundSource()));
    else if (const auto own = target->get_audio(); OrvexEngine::Object::op_Implicit(own)) source = own;
    // With no source there are no levels to remember or restore, so the call logs an error and
    // nothing is launched.
    if (!source) {
        OrvexEngine::Debug::LogError("Tween Error: a sound tween needs an audio source."_s);
        return;
    }
    // Both levels are read before either is changed, since they are the destination of the tween.
    const float volume = source->get_volume();
    const float pitch = source->get_pitch();
    if (Has(table, Arg::volumeLevel())) source->set_volume(Read<float>(table, Arg::volumeLevel()));
    if (Has(table, Arg::pitchLevel())) source->set_pitch(Read<float>(table, Arg::pitchLevel()));
    // Both keys are written even if the caller gave only one. At volume 0.8, a start of 0 sets the
    // source to 0 now and tweens to 0.8, while a pitch that was not mentioned starts and ends at
    // the same value.
    table->set_Item(Arg::volumeLevel(), Box(volume));
    table->set_Item(Arg::pitchLevel(), Box(pitch));
    DefaultLinear(table);
    LaunchAs(target, table, Arg::sound(), Arg::toValue());
}

// The number is a delay before the start, not a duration as in the other pair forms.
void TweenKit::OneShotSound(const GameObjectRef& target, const ScriptRef<OrvexEngine::AudioClip>& clip, float delay) {
    using namespace ORVEX_FILE_ID;
    OneShotSound(target, Pairs({Arg::clip(), clip, Arg::startDelay(), Box(delay)}));
}
void TweenKit::OneShotSound(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    // No variant is passed, and no duration or curve is filled in here.
    LaunchAs(target, CleanArgs(given), Arg::oneShot(), nullptr);
}

void TweenKit::FaceToward(const GameObjectRef& target, OrvexEngine::Vector3 point, float time) {
    using namespace ORVEX_FILE_ID;
    FaceToward(target, Pairs({Arg::lookAt(), Box(point), Arg::duration(), Box(time)}));
}
void TweenKit::FaceToward(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    // The look target stays in the table as given, so a transform is handed to the face tween
    // itself and is not reduced to a point as the move, resize and spin builders do.
    LaunchAs(target, CleanArgs(given), Arg::face(), Arg::toValue());
}

// The point is what the object faces at the start; it ends at the orientation it has now.
void TweenKit::FaceReturn(const GameObjectRef& target, OrvexEngine::Vector3 point, float time) {
    using namespace ORVEX_FILE_ID;
    FaceReturn(target, Pairs({Arg::lookAt(), Box(point), Arg::duration(), Box(time)}));
}
// Turns the object toward the look target at once and then launches a spin, not a face tween,
// because the way back ends at known angles and no longer depends on the look target.
void TweenKit::FaceReturn(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    const Args table = CleanArgs(given);
    // Without a target there is nothing to turn toward and back from, as for the face tween itself.
    if (!Has(table, Arg::lookAt())) {
        OrvexEngine::Debug::LogError("TweenKit: a face tween needs a look target"_s);
        return;
    }
    Defaults::EnsureStaticFields();
    const ScriptRef<Transform> transform = target->get_transform();
    // Taken before LookAt changes the rotation, because these angles are both the destination and
    // the source of the axes that onlyAxis holds still.
    const Vector3 remembered = transform->get_eulerAngles();
    const Vector3 up = Has(table, Arg::upAxis()) ? Read<Vector3>(table, Arg::upAxis()) : Defaults::upAxis;
    const Value look = table->get_Item(Arg::lookAt());
    // The look target may be a transform or a boxed point, and LookAt has a form for each. The
    // cast is null for a point.
    if (const ScriptRef<Transform> toward = as_cast<Transform>(look)) transform->LookAt(toward, up);
    else transform->LookAt(Unbox<Vector3>(look), up);
    // Limits the turn to one axis by putting the other two angles back. With remembered (10, 20,
    // 30), turned (5, 90, 0) and axisY named, the object is set to (10, 90, 30). A name that
    // matches no axis keeps the full turn.
    if (Has(table, Arg::onlyAxis())) {
        const Vector3 turned = transform->get_eulerAngles();
        const ScriptRef<ScriptString> axis = script_cast<ScriptString>(table->get_Item(Arg::onlyAxis()));
        Vector3 kept = turned;
        if (Arg::Is(axis, Arg::axisX())) kept = Vector3{turned.x, remembered.y, remembered.z};
        else if (Arg::Is(axis, Arg::axisY())) kept = Vector3{remembered.x, turned.y, remembered.z};
        else if (Arg::Is(axis, Arg::axisZ())) kept = Vector3{remembered.x, remembered.y, turned.z};
        transform->set_eulerAngles(kept);
    }
    // The spin reads its goal from the orientation key, so the remembered world angles go there.
    table->set_Item(Arg::orientation(), Box(remembered));
    LaunchAs(target, table, Arg::spin(), Arg::toValue());
}

// The point is the destination, and the object starts from wherever it is.
void TweenKit::TweenFromTransformArgs(const GameObjectRef& target, OrvexEngine::Vector3 point, float time) {
    using namespace ORVEX_FILE_ID;
    TweenFromTransformArgs(target, Pairs({Arg::place(), Box(point), Arg::duration(), Box(time)}));
}
void TweenKit::TweenFromTransformArgs(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    const Args table = CleanArgs(given);
    // A transform given as the place is replaced by its world position at the time of the call; a
    // vector stays as it is.
    CopyTransform(table, Arg::place(), &WorldPosition);
    LaunchAs(target, table, Arg::translate(), Arg::toValue());
}

// The point is where the object jumps to first; it then travels back to where it stands now.
void TweenKit::TranslateReturn(const GameObjectRef& target, OrvexEngine::Vector3 point, float time) {
    using namespace ORVEX_FILE_ID;
    TranslateReturn(target, Pairs({Arg::place(), Box(point), Arg::duration(), Box(time)}));
}
// Moves the object to the start at once and tweens it back, either along a path or in a straight
// line. If waypoints are given, the place and axis keys are not used to choose the start.
void TweenKit::TranslateReturn(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    const Args table = CleanArgs(given);
    const bool local = LocalMode(table);
    const ScriptRef<Transform> transform = target->get_transform();
    if (Has(table, Arg::waypoints())) {
        const Value path = table->get_Item(Arg::waypoints());
        ScriptRef<ScriptArrayOf<Vector3>> points;
        // A path may be an array of transforms or of vectors. Both are turned into a new vector
        // array, so the tween shares no array with the caller and does not follow the transforms
        // if they move afterwards.
        if (const auto transforms = as_cast<ScriptArrayOf<ScriptRef<Transform>>>(path)) {
            points = ScriptArrayOf<Vector3>::Create(transforms->GetLength());
            for (int32_t i = 0; i < transforms->GetLength(); ++i) (*points)[i] = transforms->Get(i)->get_position();
        } else {
            const auto given = script_cast<ScriptArrayOf<Vector3>>(path);
            points = ScriptArrayOf<Vector3>::Create(given->GetLength());
            for (int32_t i = 0; i < given->GetLength(); ++i) (*points)[i] = (*given)[i];
        }
        const int32_t count = points->GetLength();
        // The path has to end where the object stands now, so that spot is added unless the last
        // point already equals it. Points A and B with the object at C become A, B, C, and the
        // count grows from 2 to 3.
        if (count > 0 && (*points)[count - 1] != transform->get_position()) {
            const auto extended = ScriptArrayOf<Vector3>::Create(count + 1);
            for (int32_t i = 0; i < count; ++i) (*extended)[i] = (*points)[i];
            (*extended)[count] = Position(transform, local);
            points = extended;
        }
        // This jump must follow the extension above. Done earlier, the appended point would be the
        // first waypoint instead of the original position.
        SetPosition(transform, local, (*points)[0]);
        table->set_Item(Arg::waypoints(), ScriptRef<ScriptObject>::FromObject(points.Object()));
    } else {
        // Remembered before the object is moved, in the same space that SetPosition writes to.
        const Vector3 remembered = Position(transform, local);
        // A place key gives the whole start; without it, single axes replace parts of the current
        // position. At (1, 2, 3) with axisX = 10 the object starts at (10, 2, 3) and returns to
        // (1, 2, 3).
        const Vector3 start = Has(table, Arg::place()) ? TransformOrVector(table, Arg::place(), &WorldPosition)
                                                       : WithAxes(remembered, table);
        SetPosition(transform, local, start);
        // From here the place key holds the destination, replacing the start the caller may have
        // stored under it.
        table->set_Item(Arg::place(), Box(remembered));
    }
    LaunchAs(target, table, Arg::translate(), Arg::toValue());
}

// The three movement kinds here share one scheme: toValue reads its goal from the kind's own key,
// while additive and relative are launched with an amount.
void TweenKit::TranslateOffset(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time) { using namespace ORVEX_FILE_ID; TranslateOffset(target, AmountPairs(amount, time)); }
void TweenKit::TranslateOffset(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    LaunchAs(target, CleanArgs(given), Arg::translate(), Arg::additive());
}
// Differs from TranslateOffset only in the variant it names, relative in place of additive.
void TweenKit::TweenWithArgs(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time) { using namespace ORVEX_FILE_ID; TweenWithArgs(target, AmountPairs(amount, time)); }
void TweenKit::TweenWithArgs(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    LaunchAs(target, CleanArgs(given), Arg::translate(), Arg::relative());
}

void TweenKit::ResizeToward(const GameObjectRef& target, OrvexEngine::Vector3 scale, float time) {
    using namespace ORVEX_FILE_ID;
    ResizeToward(target, Pairs({Arg::resize(), Box(scale), Arg::duration(), Box(time)}));
}
void TweenKit::ResizeToward(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    const Args table = CleanArgs(given);
    // A transform stands for its local scale at this moment, so later scaling of that object does
    // not change the goal.
    CopyTransform(table, Arg::resize(), &LocalScale);
    LaunchAs(target, table, Arg::resize(), Arg::toValue());
}
void TweenKit::ResizeReturn(const GameObjectRef& target, OrvexEngine::Vector3 scale, float time) {
    using namespace ORVEX_FILE_ID;
    ResizeReturn(target, Pairs({Arg::resize(), Box(scale), Arg::duration(), Box(time)}));
}
// Applies the starting scale now and tweens back to the current one. Scale is read and written in
// local space only, so the local key is not consulted as it is for moves and spins.
void TweenKit::ResizeReturn(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    const Args table = CleanArgs(given);
    const ScriptRef<Transform> transform = target->get_transform();
    const Vector3 remembered = transform->get_localScale();
    // Without a resize key the axis keys adjust the current scale: (1, 1, 1) with axisY = 0 starts
    // flat in y and grows back to (1, 1, 1).
    const Vector3 start = Has(table, Arg::resize()) ? TransformOrVector(table, Arg::resize(), &LocalScale) : WithAxes(remembered, table);
    transform->set_localScale(start);
    // The start has been applied to the object, so the key can be reused for the scale to return
    // to.
    table->set_Item(Arg::resize(), Box(remembered));
    LaunchAs(target, table, Arg::resize(), Arg::toValue());
}
void TweenKit::ResizeOffset(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time) { using namespace ORVEX_FILE_ID; ResizeOffset(target, AmountPairs(amount, time)); }
void TweenKit::ResizeOffset(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    LaunchAs(target, CleanArgs(given), Arg::resize(), Arg::additive());
}
void TweenKit::ResizeRelative(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time) { using namespace ORVEX_FILE_ID; ResizeRelative(target, AmountPairs(amount, time)); }
void TweenKit::ResizeRelative(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    LaunchAs(target, CleanArgs(given), Arg::resize(), Arg::relative());
}

void TweenKit::SpinToward(const GameObjectRef& target, OrvexEngine::Vector3 angles, float time) {
    using namespace ORVEX_FILE_ID;
    SpinToward(target, Pairs({Arg::orientation(), Box(angles), Arg::duration(), Box(time)}));
}
void TweenKit::SpinToward(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    const Args table = CleanArgs(given);
    // A transform under the key is reduced to its world angles now; its later turning has no
    // effect on this tween.
    CopyTransform(table, Arg::orientation(), &WorldAngles);
    LaunchAs(target, table, Arg::spin(), Arg::toValue());
}
void TweenKit::SpinReturn(const GameObjectRef& target, OrvexEngine::Vector3 angles, float time) {
    using namespace ORVEX_FILE_ID;
    SpinReturn(target, Pairs({Arg::orientation(), Box(angles), Arg::duration(), Box(time)}));
}
// The same pattern as TranslateReturn without the path: remember, jump to the start, then launch
// toward the remembered value.
void TweenKit::SpinReturn(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    const Args table = CleanArgs(given);
    const bool local = LocalMode(table);
    const ScriptRef<Transform> transform = target->get_transform();
    // The flag picks the same space here and in the write below. World angles written back as
    // local ones would add the parent's rotation a second time.
    const Vector3 remembered = local ? transform->get_localEulerAngles() : transform->get_eulerAngles();
    const Vector3 start = Has(table, Arg::orientation()) ? TransformOrVector(table, Arg::orientation(), &WorldAngles)
                                                         : WithAxes(remembered, table);
    if (local) transform->set_localEulerAngles(start);
    else transform->set_eulerAngles(start);
    // Stored after the start has been read from the same key; the other order would lose the
    // caller's start and leave nothing to turn back from.
    table->set_Item(Arg::orientation(), Box(remembered));
    LaunchAs(target, table, Arg::spin(), Arg::toValue());
}
void TweenKit::SpinOffset(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time) { using namespace ORVEX_FILE_ID; SpinOffset(target, AmountPairs(amount, time)); }
void TweenKit::SpinOffset(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    LaunchAs(target, CleanArgs(given), Arg::spin(), Arg::additive());
}
void TweenKit::SpinRelative(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time) { using namespace ORVEX_FILE_ID; SpinRelative(target, AmountPairs(amount, time)); }
void TweenKit::SpinRelative(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    LaunchAs(target, CleanArgs(given), Arg::spin(), Arg::relative());
}

void TweenKit::JitterPlace(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time) { using namespace ORVEX_FILE_ID; JitterPlace(target, AmountPairs(amount, time)); }
void TweenKit::JitterPlace(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    // For jitter and impulse the variant says which property is disturbed, using the names place,
    // resize and orientation. Those strings also serve as table keys elsewhere, but here they are
    // values under the variant key.
    LaunchAs(target, CleanArgs(given), Arg::jitter(), Arg::place());
}
void TweenKit::JitterResize(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time) { using namespace ORVEX_FILE_ID; JitterResize(target, AmountPairs(amount, time)); }
void TweenKit::JitterResize(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    LaunchAs(target, CleanArgs(given), Arg::jitter(), Arg::resize());
}
void TweenKit::JitterOrientation(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time) {
    using namespace ORVEX_FILE_ID;
    JitterOrientation(target, AmountPairs(amount, time));
}
void TweenKit::JitterOrientation(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    // The kind is jitter with an orientation variant, not the spin kind that the other rotation
    // builders launch.
    LaunchAs(target, CleanArgs(given), Arg::jitter(), Arg::orientation());
}

void TweenKit::ImpulsePlace(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time) { using namespace ORVEX_FILE_ID; ImpulsePlace(target, AmountPairs(amount, time)); }
void TweenKit::ImpulsePlace(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    const Args table = CleanArgs(given);
    // Set without a test, unlike DefaultLinear, so a curve supplied by the caller is replaced. It
    // must follow the cleaning so that the table being launched is the one that carries it. The
    // other two impulse builders do the same.
    table->set_Item(Arg::curve(), Box(EaseType::ImpulseCurve));
    LaunchAs(target, table, Arg::impulse(), Arg::place());
}
void TweenKit::ImpulseOrientation(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time) {
    using namespace ORVEX_FILE_ID;
    ImpulseOrientation(target, AmountPairs(amount, time));
}
void TweenKit::ImpulseOrientation(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    const Args table = CleanArgs(given);
    table->set_Item(Arg::curve(), Box(EaseType::ImpulseCurve));
    LaunchAs(target, table, Arg::impulse(), Arg::orientation());
}
void TweenKit::ImpulseResize(const GameObjectRef& target, OrvexEngine::Vector3 amount, float time) { using namespace ORVEX_FILE_ID; ImpulseResize(target, AmountPairs(amount, time)); }
void TweenKit::ImpulseResize(const GameObjectRef& target, const Args& given) {
    using namespace ORVEX_FILE_ID;
    const Args table = CleanArgs(given);
    table->set_Item(Arg::curve(), Box(EaseType::ImpulseCurve));
    LaunchAs(target, table, Arg::impulse(), Arg::resize());
}

// Launches a relative move of zero over zero time, so the whole path through cleaning and
// launching runs once without asking for any displacement.
void TweenKit::Prime(const GameObjectRef& target) { using namespace ORVEX_FILE_ID; TweenWithArgs(target, Vector3::get_zero(), 0); }

}  // namespace Tween

namespace { namespace ORVEX_FILE_ID {

// Registers the builders with the script runtime. Where a name has a pair form and a table form,
// the full signature picks the overload, because the name alone would be ambiguous; NumericToward
// and Prime have one form and need none. The quoted names follow parameter order, so a changed
// signature must be changed here as well.
const TweenKitMembers s_Members{[](TweenKitMembers::Builder& c) {
    using Self = TweenKit;
    using Target = const Self::GameObjectRef&;
    using Table = const Self::Args&;
    // The fade layer is registered as a public field beside the methods, since the screen fade
    // builders take their target from it and not from an argument.
    c.field(ORVEX_FIELD(Public, fadeCamera))
     .method(ORVEX_STATIC_METHOD(Public, NumericToward), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TintToward, void(Target, Color, float)), {"target", "color", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TintToward, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TintReturn, void(Target, Color, float)), {"target", "color", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TintReturn, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, FadeToward, void(Target, float, float)), {"target", "alpha", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, FadeToward, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, FadeReturn, void(Target, float, float)), {"target", "alpha", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, FadeReturn, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ScreenFadeToward, void(float, float)), {"amount", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ScreenFadeToward, void(Table)), {"table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ScreenFadeReturn, void(float, float)), {"amount", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ScreenFadeReturn, void(Table)), {"table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SoundToward, void(Target, float, float, float)), {"target", "volume", "pitch", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SoundToward, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SoundReturn, void(Target, float, float, float)), {"target", "volume", "pitch", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SoundReturn, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, OneShotSound, void(Target, const ScriptRef<OrvexEngine::AudioClip>&, float)),
             {"target", "clip", "delay"})
     .method(ORVEX_STATIC_OVERLOAD(Public, OneShotSound, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, FaceToward, void(Target, Vector3, float)), {"target", "point", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, FaceToward, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, FaceReturn, void(Target, Vector3, float)), {"target", "point", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, FaceReturn, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TweenFromTransformArgs, void(Target, Vector3, float)), {"target", "point", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TweenFromTransformArgs, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TranslateReturn, void(Target, Vector3, float)), {"target", "point", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TranslateReturn, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TranslateOffset, void(Target, Vector3, float)), {"target", "amount", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TranslateOffset, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TweenWithArgs, void(Target, Vector3, float)), {"target", "amount", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TweenWithArgs, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ResizeToward, void(Target, Vector3, float)), {"target", "scale", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ResizeToward, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ResizeReturn, void(Target, Vector3, float)), {"target", "scale", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ResizeReturn, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ResizeOffset, void(Target, Vector3, float)), {"target", "amount", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ResizeOffset, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ResizeRelative, void(Target, Vector3, float)), {"target", "amount", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ResizeRelative, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SpinToward, void(Target, Vector3, float)), {"target", "angles", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SpinToward, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SpinReturn, void(Target, Vector3, float)), {"target", "angles", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SpinReturn, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SpinOffset, void(Target, Vector3, float)), {"target", "amount", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SpinOffset, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SpinRelative, void(Target, Vector3, float)), {"target", "amount", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SpinRelative, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, JitterPlace, void(Target, Vector3, float)), {"target", "amount", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, JitterPlace, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, JitterResize, void(Target, Vector3, float)), {"target", "amount", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, JitterResize, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, JitterOrientation, void(Target, Vector3, float)), {"target", "amount", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, JitterOrientation, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ImpulsePlace, void(Target, Vector3, float)), {"target", "amount", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ImpulsePlace, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ImpulseOrientation, void(Target, Vector3, float)), {"target", "amount", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ImpulseOrientation, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ImpulseResize, void(Target, Vector3, float)), {"target", "amount", "time"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ImpulseResize, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_METHOD(Public, Prime), {"target"});
}};

}}  // namespace ::ORVEX_FILE_ID
