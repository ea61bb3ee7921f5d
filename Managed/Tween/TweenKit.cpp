// The argument table, the registry, launching and the reading of a launched table.
#include "Managed/Tween/TweenKit.h"

#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenImage.h"
#include "Managed/Tween/TweenKindTable.h"
#include "Managed/Tween/TweenKitDefaults.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using Tween::TweenKit;

// The characters of a tween id.
constexpr char kIdAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ123456789";
constexpr int32_t kIdLength = 15;
// 26 lower-case letters, 26 capitals and the digits 1 to 9 make 61; sizeof also counts the
// terminator, hence the minus 1.
static_assert(sizeof(kIdAlphabet) - 1 == 61);

// Null gives false. The test is for the exact class, so a boxed enum does not pass as an int32_t
// although its value is an integer.
bool HasExactClass(const ScriptRef<ScriptObject>& value, ScriptClass* klass) {
    return value && value->GetClass() == klass;
}

// An enum key: a value of the enum itself, else its member name in any case; a failed cast or
// parse warns and gives the fallback.
template <class E> E ReadEnumKey(const TweenKit::Args& table, ScriptString* key, E fallback, ScriptString* warning) {
    // A missing key is the normal case and gives the fallback without a warning.
    if (!table->ContainsKey(key)) return fallback;
    const ScriptRef<ScriptObject> value = table->get_Item(key);
    ScriptClass* enumClass = Orvex::Script::ClassOfType<E>();
    // A boxed enum is returned as it is, even when its number names no member; ReadArgs() checks
    // loopMode for that reason.
    if (HasExactClass(value, enumClass)) return Unbox<E>(value);
    try {
        // An enum passed as a plain int does not get through here: CleanArgs() has made it a
        // float, the cast to a string fails, and the fallback is used with a warning.
        const ScriptRef<ScriptString> name = script_cast<ScriptString>(value);
        // The last argument makes the match ignore case. Parse also reads digits, so the text "7"
        // yields the value 7 whether or not a member has it.
        return Unbox<E>(System::Enum::Parse(System::Type::Of(enumClass), name, true));
    } catch (const ScriptException&) {
        OrvexEngine::Debug::LogWarning(warning);
        return fallback;
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

// Creates the list on first use, so callers never see a null registry. It holds the launched
// tables, newest first.
ScriptRef<System::ArrayList> TweenKit::Registry() {
    if (!registry) registry = New<System::ArrayList>();
    return registry;
}

// Reads the array as key, value, key, value. Four items give two entries and an empty array gives
// an empty table, but three items log an error and return null, so the result needs a null check
// before use.
TweenKit::Args TweenKit::ArgsFromPairs(const ScriptRef<ScriptArrayOf<ScriptRef<ScriptObject>>>& pairs) {
    const int32_t count = pairs->GetLength();
    Args table = New<System::Hashtable>();
    if (count % 2 != 0) {
        OrvexEngine::Debug::LogError("Tween Error: the argument list must hold key and value pairs."_s);
        return nullptr;
    }
    // Stops at count - 1 so that i + 1 stays inside the array. Add raises an error when the same
    // key comes twice.
    for (int32_t i = 0; i < count - 1; i += 2) table->Add(pairs->Get(i), pairs->Get(i + 1));
    return table;
}

// Works in two passes: the first turns int and double values into floats, the second copies
// everything under lower-case keys. The number changes are written to the caller's own table; the
// lower-case keys exist only in the returned one.
TweenKit::Args TweenKit::CleanArgs(const Args& table) {
    // The loop walks this copy because a Hashtable must not be changed while it is being
    // enumerated, and the writes go to the original.
    const Args scratch = New<System::Hashtable>(table);
    using ORVEX_FILE_ID::HasExactClass;
    // Unboxing needs the exact type, so ReadArgs() could not read a duration stored as the int 2;
    // here it becomes 2.0f. Other value types pass through unchanged.
    for (const System::DictionaryEntry entry : *scratch) {
        if (HasExactClass(entry.Value, Orvex::Script::ClassOfType<int32_t>()))
            table->set_Item(entry.Key, Orvex::Script::Box(static_cast<float>(Unbox<int32_t>(entry.Value))));
        else if (HasExactClass(entry.Value, Orvex::Script::ClassOfType<double>()))
            table->set_Item(entry.Key, Orvex::Script::Box(static_cast<float>(Unbox<double>(entry.Value))));
    }
    Args cleaned = New<System::Hashtable>();
    // Keys that differ only in case collide: "Delay" and "delay" both become "delay", and the
    // second Add raises an error.
    for (const System::DictionaryEntry entry : *table)
        cleaned->Add(System::String::ToLower(ScriptToString(entry.Key.Object())), entry.Value);
    return cleaned;
}

// Completes the table, puts it in the registry and adds the component. The insert has to come
// before AddComponent, because the new component gets its arguments by searching the registry in
// ReadArgs().
void TweenKit::Launch(const GameObjectRef& target, const Args& table) {
    // An id supplied by the caller is kept; only a table without one gets a random id.
    if (!table->ContainsKey(Arg::tweenId())) table->set_Item(Arg::tweenId(), NewTweenId());
    // UnclaimedTable() compares this entry with the component's own object to find its table.
    if (!table->ContainsKey(Arg::owner())) table->set_Item(Arg::owner(), target);
    // Index 0 keeps the registry in newest-first order, on which UnclaimedTable() relies.
    Registry()->Insert(0, table);
    // A target that is gone (or null) takes no component: its table leaves the registry again,
    // where it stayed with no tween until everything was stopped.
    ScriptRef<OrvexEngine::Component> added;
    // Failure comes in two forms: an exception, which is passed on after the table is taken out,
    // and a null result, which is handled below without an error.
    try {
        added = target->AddComponent("TweenKit"_s);
    } catch (...) {
        Registry()->Remove(table);
        throw;
    }
    if (!added) Registry()->Remove(table);
}

// Draws 15 characters independently from the 61 of the alphabet. The id is not compared with those
// in use, so its uniqueness rests on chance.
TweenKit::Text TweenKit::NewTweenId() {
    using namespace ORVEX_FILE_ID;
    char16_t id[kIdLength];
    // The bound is 61, the count without the terminator, so that the null character is kept out of
    // an id.
    for (char16_t& c : id) c = static_cast<char16_t>(kIdAlphabet[OrvexEngine::Random::Range(0, int32_t(sizeof(kIdAlphabet) - 1))]);
    // The length is passed explicitly because the array has no terminator.
    return ScriptString::FromUtf16(id, kIdLength);
}

// Claims a launched table and copies its entries into fields, taking a default where an optional
// key is missing. Numbers must already be floats and flags bools, as the unboxing accepts nothing
// else.
void TweenKit::ReadArgs() {
    using namespace ORVEX_FILE_ID;
    // Has to run before the reads of Defaults further down, which supply the fallback values.
    Defaults::EnsureStaticFields();
    // Storing the table in args is also what claims it: other tweens on the object see it there
    // and pass it over.
    args = UnclaimedTable();
    if (!args) {
        // A copy of a tweened object carries the components but no launched table, and a tween
        // stopped before its object was activated wakes with its table gone. It runs no tween, and
        // a copied id must not take the original's registry entry when it goes.
        tweenId = nullptr;
        running = false;
        OrvexEngine::Debug::LogWarning(
            "Tween Warning: a tween component without a launched table (on a copy of a tweened object, or stopped before it woke) is removed."_s);
        set_enabled(false);
        OrvexEngine::Object::Destroy(this);
        return;
    }
    // These four are read without a ContainsKey test, and a Hashtable gives null for a missing
    // key. PrepareTargets() returns at once when kind is null.
    tweenId = script_cast<ScriptString>(args->get_Item(Arg::tweenId()));
    kind = script_cast<ScriptString>(args->get_Item(Arg::kind()));
    label = script_cast<ScriptString>(args->get_Item(Arg::label()));
    variant = script_cast<ScriptString>(args->get_Item(Arg::variant()));
    // The table's value wins over the library default; DurationFromSpeed() may later replace it
    // when a speed is given.
    duration = args->ContainsKey(Arg::duration()) ? Unbox<float>(args->get_Item(Arg::duration())) : Defaults::duration;
    drivesRigidbody = static_cast<bool>(get_rigidbody());
    startDelay = TableStartDelay();
    colorSlot = ReadEnumKey(args, Arg::colorProperty(), MaterialColorSlot(Defaults::colorSlot),
                            "Tween Warning: the colour property is no member of the colour slots."_s);
    // Shared by two checks: text that fails to parse, and a value that parses but is none of the
    // three loop types.
    ScriptString* const noLoopType = "Tween Warning: the repeat mode is no loop type."_s;
    loopMode = ReadEnumKey(args, Arg::repeat(), LoopType::Once, noLoopType);
    // A number that names no loop type would end its pass neither looping nor removed, for good.
    if (loopMode != LoopType::Once && loopMode != LoopType::Restart && loopMode != LoopType::BackAndForth) {
        OrvexEngine::Debug::LogWarning(noLoopType);
        // A loop type of 7, for example, is turned into Once, so the tween ends after one pass.
        loopMode = LoopType::Once;
    }
    easeCurve = ReadEnumKey(args, Arg::curve(), EaseType(Defaults::easeCurve), "Tween Warning: the curve is no ease type."_s);
    coordSpace = ReadEnumKey(args, Arg::coordinateSpace(), OrvexEngine::Space(Defaults::coordSpace),
                             "Tween Warning: the coordinate space is no space."_s);
    useLocal = args->ContainsKey(Arg::local()) ? Unbox<bool>(args->get_Item(Arg::local())) : Defaults::useLocal;
    useRealTime = args->ContainsKey(Arg::realTime()) ? Unbox<bool>(args->get_Item(Arg::realTime())) : Defaults::useRealTime;
    // Comes after easeCurve has been read, so that it works with this tween's curve and not an
    // earlier value.
    SelectEase();
}

// An object that was inactive wakes its tweens only when it is activated, after all of them were
// launched: each takes the newest table of the object that no other one has taken.
TweenKit::Args TweenKit::UnclaimedTable() {
    const GameObjectRef self = get_gameObject();
    // The result includes this component, which the test below has to skip.
    const auto tweens = self->GetComponents<TweenKit>();
    // Compares tables by identity, not by content, so two launches with equal arguments still
    // count as two tables. Skipping this component lets it find its own table again if it searches
    // twice.
    auto taken = [&](const Args& table) {
        for (int32_t i = 0; i < tweens->GetLength(); ++i)
            if (tweens->Get(i).Get() != this && tweens->Get(i)->args.Object() == table.Object()) return true;
        return false;
    };
    // Runs from newest to oldest. If A, B and C were launched on an inactive object, the registry
    // holds C, B, A: the first component to wake takes C, the next B, the last A.
    for (const ScriptRef<ScriptObject>& entry : *Registry()) {
        const Args table = script_cast<System::Hashtable>(entry);
        // The as_cast gives null for an owner that is no engine object, so such an entry fails the
        // comparison without raising a cast error. The owner is tested first, which spares the
        // scan over the tweens for tables of other objects.
        if (OrvexEngine::Object::op_Equality(as_cast<OrvexEngine::Object>(table->get_Item(Arg::owner())), self) &&
            !taken(table))
            return table;
    }
    // Null tells ReadArgs() that this component has nothing to run and is to be removed.
    return nullptr;
}

// Reads from args, so it can be called only once a table has been claimed.
float TweenKit::TableStartDelay() {
    return args->ContainsKey(Arg::startDelay()) ? Unbox<float>(args->get_Item(Arg::startDelay())) : Defaults::startDelay;
}

}  // namespace Tween

// ReadEnumKey() matches text against these names in any case: "bounceout" gives 24. Renaming a
// constant breaks tables that spell the old name, which then fall back to the default curve with a
// warning.
ORVEX_REGISTER(Tween::TweenKit::EaseType, Tween::kTweenImage, "", "EaseType") {
    c.nestedIn<Tween::TweenKit>()
     .constant("QuadraticIn", 0).constant("QuadraticOut", 1).constant("QuadraticInOut", 2)
     .constant("CubicIn", 3).constant("CubicOut", 4).constant("CubicInOut", 5)
     .constant("QuarticIn", 6).constant("QuarticOut", 7).constant("QuarticInOut", 8)
     .constant("QuinticIn", 9).constant("QuinticOut", 10).constant("QuinticInOut", 11)
     .constant("SineIn", 12).constant("SineOut", 13).constant("SineInOut", 14)
     .constant("ExponentialIn", 15).constant("ExponentialOut", 16).constant("ExponentialInOut", 17)
     .constant("CircularIn", 18).constant("CircularOut", 19).constant("CircularInOut", 20)
     .constant("Linear", 21).constant("SpringSettle", 22)
     .constant("BounceIn", 23).constant("BounceOut", 24).constant("BounceInOut", 25)
     .constant("BackIn", 26).constant("BackOut", 27).constant("BackInOut", 28)
     .constant("ElasticIn", 29).constant("ElasticOut", 30).constant("ElasticInOut", 31)
     .constant("ImpulseCurve", 32);
}
// ReadArgs() names these three one by one; a fourth has to be added to its check too, or it is
// reset to Once.
ORVEX_REGISTER(Tween::TweenKit::LoopType, Tween::kTweenImage, "", "LoopType") {
    c.nestedIn<Tween::TweenKit>().constant("Once", 0).constant("Restart", 1).constant("BackAndForth", 2);
}
// The underscore is part of the name: "_color" is found, since case is ignored, but "color" is
// not.
ORVEX_REGISTER(Tween::TweenKit::MaterialColorSlot, Tween::kTweenImage, "", "MaterialColorSlot") {
    c.nestedIn<Tween::TweenKit>().constant("_Color", 0).constant("_SpecColor", 1).constant("_Emission", 2).constant("_ReflectColor", 3);
}
// The two delegate types only need their place inside TweenKit recorded, so no members are listed.
ORVEX_REGISTER(Tween::TweenKit::EaseFunction, Tween::kTweenImage, "", "EaseFunction") { c.nestedIn<Tween::TweenKit>(); }
ORVEX_REGISTER(Tween::TweenKit::ApplyFunction, Tween::kTweenImage, "", "ApplyFunction") { c.nestedIn<Tween::TweenKit>(); }

// Describes the component in groups: fields, table and launch methods, the tween's life cycle, the
// curves, and last what the kind files add. A member left out is not known to the runtime by name.
ORVEX_REGISTER(Tween::TweenKit, Tween::kTweenImage, "", "TweenKit") {
    using namespace Tween;
    c.field(ORVEX_FIELD(Public, tweenId)).field(ORVEX_FIELD(Public, kind)).field(ORVEX_FIELD(Public, variant))
     .field(ORVEX_FIELD(Public, label)).field(ORVEX_FIELD(Public, args)).field(ORVEX_FIELD(Public, easeFn))
     .field(ORVEX_FIELD(Public, applyFn)).field(ORVEX_FIELD(Public, soundSource)).field(ORVEX_FIELD(Public, vec3Values))
     .field(ORVEX_FIELD(Public, vec2Values)).field(ORVEX_FIELD(Public, colorValues)).field(ORVEX_FIELD(Public, floatValues))
     .field(ORVEX_FIELD(Public, rectValues)).field(ORVEX_FIELD(Public, pathSpline)).field(ORVEX_FIELD(Public, easeCurve))
     .field(ORVEX_FIELD(Public, duration)).field(ORVEX_FIELD(Public, startDelay)).field(ORVEX_FIELD(Public, loopMode))
     .field(ORVEX_FIELD(Public, running)).field(ORVEX_FIELD(Public, paused)).field(ORVEX_FIELD(Public, elapsed))
     .field(ORVEX_FIELD(Public, progress)).field(ORVEX_FIELD(Public, delayStartedAt)).field(ORVEX_FIELD(Public, useLocal))
     .field(ORVEX_FIELD(Public, restarting)).field(ORVEX_FIELD(Public, backward)).field(ORVEX_FIELD(Public, resumeAfterDelay))
     .field(ORVEX_FIELD(Private, delayHeld))
     .field(ORVEX_FIELD(Public, drivesRigidbody)).field(ORVEX_FIELD(Public, coordSpace)).field(ORVEX_FIELD(Public, stepStart))
     .field(ORVEX_FIELD(Public, stepEnd)).field(ORVEX_FIELD(Public, colorSlot)).field(ORVEX_FIELD(Public, lastRealTime)).field(ORVEX_FIELD(Private, realTimeBeforePause))
     .field(ORVEX_FIELD(Public, useRealTime)).field(ORVEX_FIELD(Private, receiverGoneLogged))
     .field(ORVEX_FIELD(Public, registry));
    // The names in braces are the parameter names, in the order of the C++ parameters.
    c.method(ORVEX_STATIC_METHOD(Public, ArgsFromPairs), {"pairs"}).method(ORVEX_STATIC_METHOD(Public, CleanArgs), {"table"})
     .method(ORVEX_STATIC_METHOD(Public, Launch), {"target", "table"}).method(ORVEX_STATIC_METHOD(Public, NewTweenId))
     .method(ORVEX_METHOD(Public, ReadArgs));
    // Methods such as Awake and Update are marked private and still need an entry, as this is
    // where the runtime learns of them.
    c.method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, FixedUpdate))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, OnDestroy))
     .method(ORVEX_METHOD(Private, WaitDelay)).method(ORVEX_METHOD(Private, RestartLoop))
     .method(ORVEX_METHOD(Public, BeginTween)).method(ORVEX_METHOD(Public, StepTween)).method(ORVEX_METHOD(Public, FinishTween))
     .method(ORVEX_METHOD(Public, ContinueLoop)).method(ORVEX_METHOD(Public, AdvanceProgress))
     .method(ORVEX_METHOD(Public, SendCallback), {"callbackKey"}).method(ORVEX_METHOD(Public, ResolveConflicts))
     .method(ORVEX_METHOD(Public, RemoveTween)).method(ORVEX_METHOD(Public, ResumeDelay))
     .method(ORVEX_METHOD(Public, PrepareTargets)).method(ORVEX_METHOD(Public, SelectEase));
    // Ease types 0 to 31 each have a method here named Ease plus the constant's name. They share
    // the parameters start, end and value, as does AngleLerp; PunchCurve takes an amplitude and a
    // value instead.
    c.method(ORVEX_STATIC_METHOD(Public, EaseQuadraticIn), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseQuadraticOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseQuadraticInOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseCubicIn), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseCubicOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseCubicInOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseQuarticIn), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseQuarticOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseQuarticInOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseQuinticIn), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseQuinticOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseQuinticInOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseSineIn), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseSineOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseSineInOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseExponentialIn), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseExponentialOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseExponentialInOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseCircularIn), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseCircularOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseCircularInOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseLinear), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseSpringSettle), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseBounceIn), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseBounceOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseBounceInOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseBackIn), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseBackOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseBackInOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseElasticIn), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseElasticOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, EaseElasticInOut), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, AngleLerp), {"start", "end", "value"})
     .method(ORVEX_STATIC_METHOD(Public, PunchCurve), {"amplitude", "value"});
    // Runs the member blocks of the kind files, which register their step functions. BindStep()
    // binds a step by its registered name, so a step missing from its block could not be bound
    // when a tween begins.
    TweenKitMembers::DescribeAll(c);
}
