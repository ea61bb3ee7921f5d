/*
 * Lets a tween be set up as data on an object and launched from it. The arguments live in two
 * forms: a table by name, and parallel arrays that can be serialized, one per value type, with
 * names, positions and tags to find each value again. Setting the table writes the arrays, and the
 * first read of the table builds it from them. Play starts a coroutine that waits out the delay,
 * copies the table, gives the run a label of its own and hands it to the TweenKit method for the
 * chosen kind. Stop uses that label to end only this event's tween.
 */
#include "Managed/Tween/TweenKitEvent.h"

#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Gizmos.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Tween/IndexList.h"
#include "Managed/Tween/NamedObjectRegistry.h"
#include "Managed/Tween/PathSource.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenArgTypeTable.h"
#include "Managed/Tween/TweenImage.h"
#include "Managed/Tween/Vector3OrTransform.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/Guid.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <string>
#include <tuple>

namespace { namespace ORVEX_FILE_ID {

using namespace Tween;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;
using Str = ScriptRef<ScriptString>;

// These tags are stored with the arguments and compared when they are read back, so changing one
// would orphan the data already stored under it.
ScriptString* Vector3Tag() { return "Vector3"_s; }
ScriptString* TransformTag() { return "Transform"_s; }
ScriptString* NameTag() { return "Name"_s; }

template <class Field> struct ElementOf;
// Takes the element type out of a pointer to one of the array fields, so that the column list
// alone decides which types are stored.
template <class T> struct ElementOf<TweenKitEvent::Values<T> TweenKitEvent::*> { using type = T; };

// The arrays of the plain value types, one per type.
constexpr auto kColumns = std::make_tuple(
    &TweenKitEvent::intValues, &TweenKitEvent::floatValues, &TweenKitEvent::boolValues, &TweenKitEvent::stringValues,
    &TweenKitEvent::vector3Values, &TweenKitEvent::colorValues, &TweenKitEvent::spaceValues, &TweenKitEvent::easeTypeValues,
    &TweenKitEvent::loopTypeValues, &TweenKitEvent::gameObjectValues, &TweenKitEvent::transformValues,
    &TweenKitEvent::audioClipValues, &TweenKitEvent::audioSourceValues);

template <class Fields> struct ListsOf;
// One growable list for each column, in column order, for use while the arrays are being built.
template <class... Fields> struct ListsOf<std::tuple<Fields...>> {
    using type = std::tuple<ScriptRef<System::List<typename ElementOf<Fields>::type>>...>;
};
using Lists = ListsOf<std::remove_const_t<decltype(kColumns)>>::type;

// Calls f with the array field of a plain value type; false for the marker types.
template <class F> bool WithColumn(const ScriptClass* type, F&& f) {
    // Tries the columns in order and stops at the first whose type fits. The comma makes the
    // result true whatever f returns, so true means only that a column was found, not that f
    // succeeded.
    return std::apply([&](auto... fields) {
        return ((type == Orvex::Script::ClassOfType<typename ElementOf<decltype(fields)>::type>() && (f(fields), true)) || ...);
    }, kColumns);
}

// The cast of the stored value to its column's type: InvalidCastException for another type.
template <class T> T ValueAs(const ScriptRef<ScriptObject>& value) {
    // References are cast and value types unboxed; the branch is settled at compile time, so each
    // element type compiles only its own form.
    if constexpr (Orvex::Script::IsScriptRef<T>::value) return script_cast<typename Orvex::Script::IsScriptRef<T>::Element>(value);
    else return Unbox<T>(value);
}
template <class T> ScriptRef<ScriptObject> ElementAt(const ScriptRef<ScriptArrayOf<T>>& array, int32_t index) {
    // The reverse of ValueAs: a reference is passed on as an object, a plain value is boxed.
    if constexpr (Orvex::Script::IsScriptRef<T>::value) return ScriptRef<ScriptObject>::FromObject(array->Get(index).Object());
    else return System::Collections::Generic::BoxItem((*array)[index]);
}
template <class T> ScriptRef<ScriptObject> AsObject(const ScriptRef<T>& value) { return ScriptRef<ScriptObject>::FromObject(value.Object()); }
// Asks for exactly this class, not a derived one, and is false for null.
bool IsOfClass(const ScriptRef<ScriptObject>& value, const ScriptClass* klass) { return value && value->GetClass() == klass; }

// The value type the kind gives the argument: the table's missing-key error for a name it does not list.
const ScriptClass* ExpectedClass(TweenKitEvent::TweenType kind, const Str& name) {
    // Used when writing, where an unknown argument name is to stop the whole assignment; reading
    // goes through ListedClass instead.
    return TweenArgTypeTable::Table()->get_Item(int32_t(kind))->get_Item(name)->GetTypeClass();
}

// The value type of a stored argument: none for a kind, or a name in it, that the table does not list.
const ScriptClass* ListedClass(TweenKitEvent::TweenType kind, const Str& name) {
    ScriptRef<System::Dictionary<Str, ScriptRef<System::Type>>> names;
    ScriptRef<System::Type> type;
    // The order matters, since names is filled only when the first lookup succeeds.
    if (!TweenArgTypeTable::Table()->TryGetValue(int32_t(kind), names) || !names->TryGetValue(name, type)) return nullptr;
    return type->GetTypeClass();
}

// The stored form while it is being built.
struct StoredArguments {
    ScriptRef<System::List<Str>> names = New<System::List<Str>>();
    ScriptRef<System::List<int32_t>> positions = New<System::List<int32_t>>();
    ScriptRef<System::List<Str>> tags = New<System::List<Str>>();
    Lists columns = std::apply([](auto... fields) {
        return Lists{New<System::List<typename ElementOf<decltype(fields)>::type>>()...};
    }, kColumns);
    ScriptRef<System::List<ScriptRef<IndexList>>> vectorPaths = New<System::List<ScriptRef<IndexList>>>();
    ScriptRef<System::List<ScriptRef<IndexList>>> transformPaths = New<System::List<ScriptRef<IndexList>>>();

    // Looks the list up by its type, which compiles only while each element type occurs in a
    // single column.
    template <class T> ScriptRef<System::List<T>>& Column() { return std::get<ScriptRef<System::List<T>>>(columns); }
    template <class T> void Add(TweenKitEvent& owner, const Str& name, const ScriptRef<ScriptObject>& value, ScriptString* tag) {
        // Goes through the same append step as the plain values, only with a tag that tells the
        // reader which column was used.
        owner.AppendTypedValue<T>(names, positions, Column<T>(), tags, name, value, Str(tag));
    }
    // The nodes go to their column and the path's node positions to its list of paths.
    template <class T> void AddPath(const Str& name, const ScriptRef<ScriptArrayOf<T>>& nodes,
                                    ScriptRef<System::List<ScriptRef<IndexList>>>& paths, ScriptString* tag) {
        // With two vectors already stored, a path of three gets the node positions 2, 3 and 4. The
        // argument's own position then points into the list of paths, not into the column.
        ScriptRef<IndexList> path = New<IndexList>();
        path->positions = ScriptArrayOf<int32_t>::Create(nodes->GetLength());
        for (int32_t k = 0; k < nodes->GetLength(); ++k) {
            if constexpr (Orvex::Script::IsScriptRef<T>::value) Column<T>()->Add(nodes->Get(k));
            else Column<T>()->Add((*nodes)[k]);
            (*path->positions)[k] = Column<T>()->get_Count() - 1;
        }
        names->Add(name);
        paths->Add(path);
        // Has to follow the paths->Add above, as the position is the last index of the grown list.
        positions->Add(paths->get_Count() - 1);
        tags->Add(tag);
    }
};

// Stored arrays come from a data file: a position may point past its array, or an array be missing.
template <class A> bool Holds(const ScriptRef<A>& array, int32_t index) { return array && index >= 0 && index < array->GetLength(); }

// The path's nodes, or null when the path or one of its node positions is not in the arrays.
template <class T> ScriptRef<ScriptObject> PathNodes(const ScriptRef<ScriptArrayOf<T>>& column,
                                                     const ScriptRef<ScriptArrayOf<ScriptRef<IndexList>>>& paths, int32_t p) {
    // Three things can be missing, and each gives null: the path's entry, the path itself or its
    // positions.
    if (!Holds(paths, p)) return nullptr;
    const ScriptRef<IndexList> path = paths->Get(p);
    if (!path || !path->positions) return nullptr;
    // A path with no nodes gives an empty array, not null, and so counts as found.
    ScriptRef<ScriptArrayOf<T>> nodes = ScriptArrayOf<T>::Create(path->positions->GetLength());
    for (int32_t k = 0; k < nodes->GetLength(); ++k) {
        const int32_t position = (*path->positions)[k];
        // One bad node refuses the whole path, since leaving it out would quietly change the
        // route.
        if (!Holds(column, position)) return nullptr;
        if constexpr (Orvex::Script::IsScriptRef<T>::value) nodes->Set(k, column->Get(position));
        else (*nodes)[k] = (*column)[position];
    }
    return AsObject(nodes);
}

// Broken makes DeserializeValues log a warning; NoTagMatch leaves the argument out without one.
enum class Stored { Found, NoTagMatch, Broken };

// The stored value of one argument of the expected type at position p, chosen by its tag.
Stored FindStoredValue(TweenKitEvent& e, const ScriptClass* expected, int32_t p, const Str& tag, ScriptRef<ScriptObject>& out) {
    // This stays the result when a marker type's tag fits none of the columns below.
    Stored found = Stored::NoTagMatch;
    // Sets out only for a position that lies in the column, so out keeps its former value on
    // Broken.
    const auto take = [&](const auto& column) {
        found = Holds(column, p) ? Stored::Found : Stored::Broken;
        if (found == Stored::Found) out = ElementAt(column, p);
    };
    const auto takePath = [&](const auto& column, const auto& paths) {
        out = PathNodes(column, paths, p);
        found = out ? Stored::Found : Stored::Broken;
    };
    // A plain value type has just one column and needs no tag, so the tag is looked at only for
    // the two marker types below.
    if (WithColumn(expected, [&](auto field) { take(e.*field); })) return found;
    // A Vector3OrTransform or PathSource argument can sit in several columns, and only the tag
    // tells which. The position is then read against the chosen one: position 0 tagged Vector3 is
    // the first vector for the one type and the first vector path for the other.
    if (expected == Vector3OrTransform::StaticClass()) {
        if (Arg::Is(tag, Vector3Tag())) take(e.vector3Values);
        else if (Arg::Is(tag, TransformTag())) take(e.transformValues);
    } else if (expected == PathSource::StaticClass()) {
        if (Arg::Is(tag, Vector3Tag())) takePath(e.vector3Values, e.vector3Paths);
        else if (Arg::Is(tag, TransformTag())) takePath(e.transformValues, e.transformPaths);
        else if (Arg::Is(tag, NameTag())) take(e.stringValues);
    }
    return found;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

using OrvexEngine::GameObject;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;
using Points = ScriptArrayOf<Vector3>;
using Transforms = ScriptArrayOf<ScriptRef<Transform>>;

void TweenKitEvent::ctor() {
    tweenName = System::String::get_Empty();
    playAutomatically = true;
    type = TweenType::TranslateToward;
    showIconInScene = true;
}

// Returns the first event with this name in component order, so a second one of the same name is
// not reachable here. It raises an ArgumentException when there is none, and never returns null.
ScriptRef<TweenKitEvent> TweenKitEvent::GetEvent(const ScriptRef<GameObject>& obj, const Str& name) {
    ScriptRef<ScriptArrayOf<ScriptRef<TweenKitEvent>>> events = obj->GetComponents<TweenKitEvent>();
    for (int32_t i = 0; i < events->GetLength(); ++i)
        if (ScriptObjectEquals(events->Get(i)->tweenName.Object(), name.Object())) return events->Get(i);
    RaiseSystemException("ArgumentException", "No tween event named " + ToUtf8(name) + " on " + ToUtf8(obj->get_name()) +
                                                  "; check the event's name.");
}

ScriptRef<TweenKitEvent::Table> TweenKitEvent::get_Values() {
    // The table is built from the arrays on the first read and kept. Callers get that same table,
    // so changes made in it affect the next Play but reach the stored arrays only through
    // set_Values.
    if (!values) DeserializeValues();
    return values;
}

// A refused table leaves the stored arguments and the cache of them as they were.
void TweenKitEvent::set_Values(const ScriptRef<Table>& table) {
    // Must come before the assignment, as it can raise an exception for a bad name or value.
    SerializeValues(table);
    values = table;
}

template <class T>
void TweenKitEvent::AppendTypedValue(const ScriptRef<System::List<Str>>& keys, const ScriptRef<System::List<int32_t>>& indexes,
                                     const ScriptRef<System::List<T>>& typed, const ScriptRef<System::List<Str>>& extras, const Str& key,
                                     const ScriptRef<ScriptObject>& value, const Str& extra) {
    // Adds one argument across the four lists. The cast on the next line can raise an exception
    // with the name already added, so the lists are fit for use only if the call returns.
    keys->Add(key);
    typed->Add(ORVEX_FILE_ID::ValueAs<T>(value));
    // The position is taken after the value is added, so it is the index of the new last entry.
    indexes->Add(typed->get_Count() - 1);
    // An argument without a tag still adds an entry here, which keeps the tags in step with the
    // names.
    extras->Add(extra);
}

void TweenKitEvent::SerializeValues(const ScriptRef<Table>& table) {
    using namespace ORVEX_FILE_ID;
    // Everything is gathered in this local object and copied to the fields only after the loop, so
    // an exception on the way leaves the fields alone.
    StoredArguments stored;
    for (const auto& entry : *table) {
        const Str& name = entry.Key;
        const ScriptRef<ScriptObject>& value = entry.Value;
        // Depends on the event's present type, so the type has to be set before the values are.
        const ScriptClass* expected = ExpectedClass(type, name);
        // Plain types are finished here, through the form of the append without a tag. Only the
        // two marker types go on below.
        if (WithColumn(expected, [&](auto field) {
                using T = typename ElementOf<decltype(field)>::type;
                AppendTypedValue<T>(stored.names, stored.positions, stored.Column<T>(), stored.tags, name, value);
            }))
            continue;
        // The value itself decides the column and the tag. A value that is neither a vector nor a
        // transform, null included, adds nothing and so is not stored. The paths below work the
        // same way with an array of vectors, an array of transforms or a name.
        if (expected == Vector3OrTransform::StaticClass()) {
            if (IsOfClass(value, Orvex::Script::ClassOfType<Vector3>())) stored.Add<Vector3>(*this, name, value, Vector3Tag());
            else if (as_cast<Transform>(value)) stored.Add<ScriptRef<Transform>>(*this, name, value, TransformTag());
        } else if (expected == PathSource::StaticClass()) {
            if (ScriptRef<Points> points = as_cast<Points>(value)) stored.AddPath(name, points, stored.vectorPaths, Vector3Tag());
            else if (ScriptRef<Transforms> nodes = as_cast<Transforms>(value)) stored.AddPath(name, nodes, stored.transformPaths, TransformTag());
            else if (as_cast<ScriptString>(value)) stored.Add<Str>(*this, name, value, NameTag());
        }
    }
    argNames = stored.names->ToArray();
    argPositions = stored.positions->ToArray();
    argTypeTags = stored.tags->ToArray();
    // Copies every typed list to its array field, also the empty ones, so nothing remains from an
    // earlier table.
    std::apply([&](auto... fields) { ((this->*fields = stored.Column<typename ElementOf<decltype(fields)>::type>()->ToArray()), ...); }, kColumns);
    vector3Paths = stored.vectorPaths->ToArray();
    transformPaths = stored.transformPaths->ToArray();
}

void TweenKitEvent::DeserializeValues() {
    using namespace ORVEX_FILE_ID;
    // Assigned before anything is read, so an event without stored names ends up with an empty
    // table and get_Values does not try again.
    values = New<Table>();
    if (!argNames) return;
    for (int32_t i = 0; i < argNames->GetLength(); ++i) {
        const Str name = argNames->Get(i);
        ScriptRef<ScriptObject> value;
        // Starts as Broken so that a missing name, an unlisted one or a missing position ends in
        // the warning without a branch of its own.
        Stored found = Stored::Broken;
        // The stored type may have changed since the arguments were written, so a name is looked
        // up without raising an error. One bad entry costs only itself, and the loop goes on.
        const ScriptClass* const expected = name ? ListedClass(type, name) : nullptr;
        if (expected && Holds(argPositions, i)) {
            // A missing tag is no fault for a plain type, which does not use one.
            const Str tag = Holds(argTypeTags, i) ? argTypeTags->Get(i) : Str();
            found = FindStoredValue(*this, expected, (*argPositions)[i], tag, value);
        }
        if (found == Stored::Found) values->set_Item(name, value);
        else if (found == Stored::Broken)
            OrvexEngine::Debug::LogWarning(ScriptString::FromUtf8(
                "TweenKitEvent: stored argument " + std::to_string(i) + " (" + (name ? ToUtf8(name) : std::string("no name")) +
                ") of " + ToUtf8(get_name()) + (name && !expected ? " is none its kind takes" : " points outside the stored values") +
                "; it is left out"));
    }
}

// Events with playAutomatically off wait for an explicit call to Play.
void TweenKitEvent::Start() {
    if (playAutomatically) Play();
}

void TweenKitEvent::Play() {
    // Play starts over instead of adding a second run: an earlier run that has a name is stopped
    // first.
    if (!System::String::IsNullOrEmpty(runningTweenName)) Stop();
    // A launch still waiting out its delay is replaced too: it would wake to the cleared stop and
    // run beside the new one, out of reach of the next stop. It is the behaviour's one coroutine.
    StopAllCoroutines();
    // Has to come after Stop, which sets the flag, or StartEvent would return without launching
    // anything.
    stopped = false;
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>(StartEvent().TakeObject()));
}

// Without a run there is nothing to stop: stopping by an empty name would end the object's
// unnamed tweens, which are not this event's. A screen fade runs on the fade layer; the run's
// name is this event's alone, so it is stopped there too.
void TweenKitEvent::Stop() {
    if (!System::String::IsNullOrEmpty(runningTweenName)) {
        const ScriptRef<GameObject> own = get_gameObject();
        TweenKit::StopByLabel(own, runningTweenName);
        // The fade camera may be gone, and it may be this very object, which the line above has
        // already dealt with.
        if (OrvexEngine::Object::op_Implicit(TweenKit::fadeCamera) && TweenKit::fadeCamera.Get() != own.Get())
            TweenKit::StopByLabel(TweenKit::fadeCamera, runningTweenName);
    }
    // Clearing the name makes a second Stop skip the search, and tells Play that there is no run
    // to end.
    runningTweenName = System::String::get_Empty();
    // A launch still in its delay has no name yet, so this flag is what keeps it from starting.
    stopped = true;
}

// Runs as a coroutine: everything after the wait happens when the delay is over, so the arguments
// are read then and not when Play was called.
Enumerator TweenKitEvent::StartEvent() {
    if (delay > 0) {
        ScriptRef<ScriptObject> wait = New<OrvexEngine::WaitForSeconds>(delay);
        co_yield wait;
    }
    // Stop may have been called during the wait.
    if (stopped) co_return;
    // Launching works on a copy, so the label and the resolved path set below, and whatever the
    // tween methods change, stay out of the cached values.
    ScriptRef<System::Hashtable> table = New<System::Hashtable>();
    for (const auto& entry : *get_Values()) {
        ScriptRef<ScriptObject> value = entry.Value;
        // A path given by name is looked up only now, at launch, while the cached values keep the
        // name. Each run therefore gets the object registered under it at that moment.
        if (ScriptObjectEquals(entry.Key.Object(), Arg::waypoints()) && as_cast<ScriptString>(value))
            value = ORVEX_FILE_ID::AsObject(NamedObjectRegistry::Find(script_cast<ScriptString>(value)));
        table->set_Item(entry.Key, value);
    }
    // The new GUID makes the label differ for each run, even between events with the same
    // tweenName or none, so stopping by it cannot hit another event's tween.
    runningTweenName = System::String::Concat("TweenKitEvent "_s, System::String::IsNullOrEmpty(tweenName) ? System::String::get_Empty() : tweenName.Get(),
                                              System::Guid::NewGuid().ToString());
    // Set after the copy loop, so it replaces a label among the stored arguments.
    table->set_Item(Arg::label(), runningTweenName);
    LaunchTween(table);
}

void TweenKitEvent::LaunchTween(const ScriptRef<System::Hashtable>& table) {
    const ScriptRef<GameObject> target = get_gameObject();
    // The enum value picks the method, and every one gets the same table. A few names differ:
    // TranslateRelative goes to TweenWithArgs and TranslateToward to TweenFromTransformArgs.
    switch (type) {
    case TweenType::SoundReturn: TweenKit::SoundReturn(target, table); break;
    case TweenType::SoundToward: TweenKit::SoundToward(target, table); break;
    case TweenType::SoundFollow: TweenKit::SoundFollow(target, table); break;
    // The screen fades take no target, as they do not run on this object; Stop looks on the fade
    // camera for that reason.
    case TweenType::ScreenFadeReturn: TweenKit::ScreenFadeReturn(table); break;
    case TweenType::ScreenFadeToward: TweenKit::ScreenFadeToward(table); break;
    case TweenType::TintReturn: TweenKit::TintReturn(target, table); break;
    case TweenType::TintToward: TweenKit::TintToward(target, table); break;
    case TweenType::TintFollow: TweenKit::TintFollow(target, table); break;
    case TweenType::FadeReturn: TweenKit::FadeReturn(target, table); break;
    case TweenType::FadeToward: TweenKit::FadeToward(target, table); break;
    case TweenType::FadeFollow: TweenKit::FadeFollow(target, table); break;
    case TweenType::FaceReturn: TweenKit::FaceReturn(target, table); break;
    case TweenType::FaceToward: TweenKit::FaceToward(target, table); break;
    case TweenType::FaceFollow: TweenKit::FaceFollow(target, table); break;
    case TweenType::TranslateOffset: TweenKit::TranslateOffset(target, table); break;
    case TweenType::TranslateRelative: TweenKit::TweenWithArgs(target, table); break;
    case TweenType::TranslateReturn: TweenKit::TranslateReturn(target, table); break;
    case TweenType::TranslateToward: TweenKit::TweenFromTransformArgs(target, table); break;
    case TweenType::TranslateFollow: TweenKit::TranslateFollow(target, table); break;
    case TweenType::ImpulsePlace: TweenKit::ImpulsePlace(target, table); break;
    case TweenType::ImpulseOrientation: TweenKit::ImpulseOrientation(target, table); break;
    case TweenType::ImpulseResize: TweenKit::ImpulseResize(target, table); break;
    case TweenType::SpinOffset: TweenKit::SpinOffset(target, table); break;
    case TweenType::SpinRelative: TweenKit::SpinRelative(target, table); break;
    case TweenType::SpinReturn: TweenKit::SpinReturn(target, table); break;
    case TweenType::SpinToward: TweenKit::SpinToward(target, table); break;
    case TweenType::SpinFollow: TweenKit::SpinFollow(target, table); break;
    case TweenType::ResizeOffset: TweenKit::ResizeOffset(target, table); break;
    case TweenType::ResizeRelative: TweenKit::ResizeRelative(target, table); break;
    case TweenType::ResizeReturn: TweenKit::ResizeReturn(target, table); break;
    case TweenType::ResizeToward: TweenKit::ResizeToward(target, table); break;
    case TweenType::ResizeFollow: TweenKit::ResizeFollow(target, table); break;
    case TweenType::JitterPlace: TweenKit::JitterPlace(target, table); break;
    case TweenType::JitterOrientation: TweenKit::JitterOrientation(target, table); break;
    case TweenType::JitterResize: TweenKit::JitterResize(target, table); break;
    case TweenType::OneShotSound: TweenKit::OneShotSound(target, table); break;
    // Reached by a number outside the enum, which a stored or script-set type can hold.
    default: RaiseSystemException("Exception", "TweenKitEvent: no tween of kind " + std::to_string(int32_t(type)));
    }
}

void TweenKitEvent::OnDrawGizmos() {
    if (showIconInScene) OrvexEngine::Gizmos::DrawIcon(get_transform()->get_position(), "TweenKitEvent Icon.png"_s);
}

// The value types stored through the short form, each with its typed list.
#define TWEEN_APPEND_TYPED_VALUE(T)                                                                                        \
    template void TweenKitEvent::AppendTypedValue<T>(const ScriptRef<System::List<Str>>&, const ScriptRef<System::List<int32_t>>&, \
                                                     const ScriptRef<System::List<T>>&, const ScriptRef<System::List<Str>>&,     \
                                                     const Str&, const ScriptRef<ScriptObject>&, const Str&);
// The template's body is in this source file, so these instances are made here for callers
// elsewhere.
TWEEN_APPEND_TYPED_VALUE(int32_t)
TWEEN_APPEND_TYPED_VALUE(float)
TWEEN_APPEND_TYPED_VALUE(bool)
TWEEN_APPEND_TYPED_VALUE(OrvexEngine::Vector3)
TWEEN_APPEND_TYPED_VALUE(OrvexEngine::Color)
TWEEN_APPEND_TYPED_VALUE(OrvexEngine::Space)
TWEEN_APPEND_TYPED_VALUE(TweenKit::EaseType)
TWEEN_APPEND_TYPED_VALUE(TweenKit::LoopType)
#undef TWEEN_APPEND_TYPED_VALUE

}  // namespace Tween

namespace { namespace ORVEX_FILE_ID {

// Names the form without the extra argument, so that the right overload is picked for
// registration.
template <class T> using AppendShortForm =
    void (Tween::TweenKitEvent::*)(const ScriptRef<System::List<Str>>&, const ScriptRef<System::List<int32_t>>&, const ScriptRef<System::List<T>>&,
                                   const ScriptRef<System::List<Str>>&, const Str&, const ScriptRef<ScriptObject>&);
// The record of the short form for one value type.
template <class T> auto AppendShortMethod() {
    // Each value type gets a record of its own carrying its generic argument, since a template
    // cannot be registered as a whole.
    return Orvex::Script::WithGenericArguments<T>(Orvex::Script::MethodSignature<Tween::TweenKitEvent, AppendShortForm<T>>::Make(
        kAccessPublic, "AppendTypedValue", [](Tween::TweenKitEvent* self, auto&&... args) -> decltype(auto) {
            // Six arguments are passed on, which selects the form without a tag.
            return self->template AppendTypedValue<T>(static_cast<decltype(args)&&>(args)...); }));
}

}}  // namespace ::ORVEX_FILE_ID

// Each name's index is its value, so the order here must match the enum: TranslateToward is 17.
// Stored events and the argument type table go by these numbers, so a new kind belongs at the end.
ORVEX_REGISTER(Tween::TweenKitEvent::TweenType, Tween::kTweenImage, "", "TweenType") {
    c.nestedIn<Tween::TweenKitEvent>();
    const char* const names[] = {
        "SoundReturn", "SoundToward", "SoundFollow", "ScreenFadeReturn", "ScreenFadeToward", "TintReturn", "TintToward",
        "TintFollow", "FadeReturn", "FadeToward", "FadeFollow", "FaceReturn", "FaceToward", "FaceFollow", "TranslateOffset",
        "TranslateRelative", "TranslateReturn", "TranslateToward", "TranslateFollow", "ImpulsePlace", "ImpulseOrientation",
        "ImpulseResize", "SpinOffset", "SpinRelative", "SpinReturn", "SpinToward", "SpinFollow", "ResizeOffset",
        "ResizeRelative", "ResizeReturn", "ResizeToward", "ResizeFollow", "JitterPlace", "JitterOrientation", "JitterResize",
        "OneShotSound"};
    // The bound is the length of the list above and has to change along with it.
    for (int32_t i = 0; i < 36; ++i) c.constant(names[i], i);
}
ORVEX_REGISTER(Tween::TweenKitEvent, Tween::kTweenImage, "", "TweenKitEvent") {
    using OrvexEngine::SerializeField;
    // The private arrays carry SerializeField so that they are stored with the object. The values
    // table, runningTweenName and stopped do not carry it: the table is rebuilt from the arrays,
    // and the other two describe only the current run.
    c.field(ORVEX_FIELD(Public, tweenName))
     .field(ORVEX_FIELD(Private, argNames)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, argPositions)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, argTypeTags)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, intValues)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, floatValues)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, boolValues)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, stringValues)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, vector3Values)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, colorValues)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, spaceValues)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, easeTypeValues)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, loopTypeValues)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, gameObjectValues)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, transformValues)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, audioClipValues)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, audioSourceValues)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, vector3Paths)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, transformPaths)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, values)).field(ORVEX_FIELD(Private, runningTweenName))
     .field(ORVEX_FIELD(Public, playAutomatically)).field(ORVEX_FIELD(Public, delay)).field(ORVEX_FIELD(Public, type))
     .field(ORVEX_FIELD(Public, showIconInScene)).field(ORVEX_FIELD(Private, stopped))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_STATIC_METHOD(Public, GetEvent), {"obj", "name"})
     .property("Values", ORVEX_METHOD(Public, get_Values), ORVEX_METHOD(Public, set_Values))
     .method(ORVEX_METHOD(Public, Play)).method(ORVEX_METHOD(Public, Stop)).method(ORVEX_METHOD(Public, StartEvent))
     .method(ORVEX_METHOD(Private, SerializeValues)).method(ORVEX_METHOD(Private, DeserializeValues))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDrawGizmos));
    // The same parameter names serve all the records below, as these differ only in the value
    // type.
    const std::initializer_list<const char*> append = {"keys", "indexes", "values", "extras", "key", "value"};
    using namespace ORVEX_FILE_ID;
    c.method(AppendShortMethod<int32_t>(), append).method(AppendShortMethod<float>(), append).method(AppendShortMethod<bool>(), append)
     .method(AppendShortMethod<OrvexEngine::Vector3>(), append).method(AppendShortMethod<OrvexEngine::Color>(), append)
     .method(AppendShortMethod<OrvexEngine::Space>(), append).method(AppendShortMethod<TweenKit::EaseType>(), append)
     .method(AppendShortMethod<TweenKit::LoopType>(), append);
}
