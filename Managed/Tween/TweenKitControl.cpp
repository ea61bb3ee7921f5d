// Stopping, pausing, resuming and counting tweens: on one object (and its descendants), by kind
// filter or label, or over every registry owner.
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKindTable.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using Tween::TweenKit;

// The filter, in any case, against the start of the kind text followed by the variant text; a
// filter longer than both does not match.
bool FilterMatches(const TweenKit::Text& filter, const ScriptRef<ScriptString>& kind, const ScriptRef<ScriptString>& variant) {
    // Kind and variant are joined without a separator, so a filter can name a kind alone or run on
    // into the variant. With a kind "spin" and a variant "toward", the filters "Spin" and "spinTo"
    // both match, while "toward" does not, as it is not at the start.
    const TweenKit::Text text = System::String::Concat(kind, variant);
    const int32_t length = filter->GetLength();
    // This test has to come before the Substring call, which would otherwise ask for more
    // characters than the text has.
    if (length > text->GetLength()) return false;
    return Tween::Arg::Is(System::String::ToLower(filter), System::String::ToLower(System::String::Substring(text, 0, length)).Get());
}

bool LabelMatches(const TweenKit::Text& name, const ScriptRef<ScriptString>& label) {
    // A null name picks the tweens that have no label, and no others.
    if (!name) return !label;
    return Tween::Arg::Is(label, name.Get());
}

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

// A resume may begin a tween whose begin callback destroys tweens or the object itself: those are
// passed over.
template <class Act> void TweenKit::ForEachTween(const GameObjectRef& target, bool includeChildren, Act&& act) {
    // The components are fetched once, before the first act, so the walk goes by this array even
    // when an act adds or removes tweens. The check inside the loop is what skips those destroyed
    // in the meantime.
    const auto tweens = target->GetComponents<TweenKit>();
    for (int32_t i = 0; i < tweens->GetLength(); ++i) {
        const ScriptRef<TweenKit> tween = tweens->Get(i);
        if (OrvexEngine::Object::op_Implicit(tween)) act(*tween);
    }
    // The target is tested again because an act above may have destroyed it, and its transform is
    // needed next.
    if (!includeChildren || !OrvexEngine::Object::op_Implicit(target)) return;
    const ScriptRef<OrvexEngine::Transform> transform = target->get_transform();
    // The child count is read anew on each round, since an act may change the children. The
    // recursion always passes true, so the walk goes down through all levels.
    for (int32_t i = 0; i < transform->get_childCount(); ++i) ForEachTween(transform->GetChild(i)->get_gameObject(), true, act);
}

// An owner destroyed before its tweens woke keeps its tables registered; it has no tweens to act on,
// and the engine's component query would fail on it.
ScriptRef<ScriptArrayOf<TweenKit::GameObjectRef>> TweenKit::RegistryOwners() {
    // Collects the living owners in registry order. An owner appears once for each of its tables,
    // so duplicates are normal in the result.
    const ScriptRef<System::ArrayList> tables = Registry();
    // Sized for the case that every owner is alive. With three tables and one dead owner, live
    // ends at 2 and the array made below has exactly two entries, with no empty slots at its end.
    auto owners = ScriptArrayOf<GameObjectRef>::Create(tables->get_Count());
    int32_t live = 0;
    for (int32_t i = 0; i < tables->get_Count(); ++i) {
        const GameObjectRef owner =
            as_cast<OrvexEngine::GameObject>(script_cast<System::Hashtable>(tables->get_Item(i))->get_Item(Arg::owner()));
        if (OrvexEngine::Object::op_Implicit(owner)) owners->Set(live++, owner);
    }
    auto liveOwners = ScriptArrayOf<GameObjectRef>::Create(live);
    for (int32_t i = 0; i < live; ++i) liveOwners->Set(i, owners->Get(i));
    return liveOwners;
}

// The owners as the walk began; one that a resumed tween's callback destroyed before its turn (an
// owner of several tweens stands there once for each) is passed over, as the engine's component
// query would fail on it and end the walk.
template <class Act> void TweenKit::ForEachOwner(Act&& act) {
    // The owners are copied out of the registry first, so an act may change the registry without
    // upsetting the loop.
    const auto owners = RegistryOwners();
    for (int32_t i = 0; i < owners->GetLength(); ++i)
        if (OrvexEngine::Object::op_Implicit(owners->Get(i))) act(owners->Get(i));
}

bool TweenKit::MatchesKind(const Text& filter) { return ORVEX_FILE_ID::FilterMatches(filter, kind, variant); }

// Calling this again on a paused tween changes nothing that matters: HoldDelay has its own guard,
// and the elapsed real time is taken only on the first pause.
void TweenKit::PauseTween() {
    HoldDelay();
    // Keeps how far real time had run since lastRealTime: a clock at 12.5 with lastRealTime at
    // 12.0 keeps 0.5. It has to be read before paused is set, or the test would never let it
    // through. A tween that was not running has nothing elapsed and keeps 0.
    if (!paused) realTimeBeforePause = running ? OrvexEngine::Time::get_realtimeSinceStartup() - lastRealTime : 0.0f;
    paused = true;
    set_enabled(false);
}

// Only a delay being waited has a rest to keep, and only the first hold takes from it; a running
// pass holds its elapsed time. The wait started again waits out the rest, even one that ran out in
// this frame before the wait woke.
void TweenKit::HoldDelay() {
    // resumeAfterDelay stands beside startDelay > 0 because a rest may be zero or negative after
    // an earlier hold, and such a wait must still be holdable.
    if (delayHeld || running || !(startDelay > 0 || resumeAfterDelay)) return;
    // Leaves the unwaited rest in startDelay: a delay of 3 begun at time 10 and held at time 11
    // becomes 2. Without delayHeld a second hold would take the same second off again.
    startDelay -= OrvexEngine::Time::get_time() - delayStartedAt;
    // The waiting coroutine must end here, or it would wake at the old time although the tween is
    // held.
    StopCoroutine("WaitDelay"_s);
    resumeAfterDelay = true;
    delayHeld = true;
}

void TweenKit::StopObject(const GameObjectRef& target) { StopObject(target, false); }
// The Stop, Pause and Resume methods below share this shape: the form without a flag passes false,
// and the full form gives ForEachTween an action, with a filter where one is needed. Only living
// tweens reach the action.
void TweenKit::StopObject(const GameObjectRef& target, bool includeChildren) {
    ForEachTween(target, includeChildren, [](TweenKit& tween) { tween.RemoveTween(); });
}
void TweenKit::StopKind(const GameObjectRef& target, const Text& filter) { StopKind(target, filter, false); }
void TweenKit::StopKind(const GameObjectRef& target, const Text& filter, bool includeChildren) {
    ForEachTween(target, includeChildren, [&](TweenKit& tween) { if (tween.MatchesKind(filter)) tween.RemoveTween(); });
}
void TweenKit::StopByLabel(const GameObjectRef& target, const Text& name) { StopByLabel(target, name, false); }
void TweenKit::StopByLabel(const GameObjectRef& target, const Text& name, bool includeChildren) {
    ForEachTween(target, includeChildren, [&](TweenKit& tween) {
        if (ORVEX_FILE_ID::LabelMatches(name, tween.label)) tween.RemoveTween();
    });
}

// Each owner is stopped without its children, since a child with a registered tween is an owner in
// its own right.
void TweenKit::StopAll() {
    ForEachOwner([](const GameObjectRef& owner) { StopObject(owner); });
    // Comes last because the walk takes its owners from the registry. It also drops the tables of
    // destroyed owners, which the walk passes over.
    Registry()->Clear();
}
// The registry is not cleared here as in StopAll, since tweens of other kinds go on running.
void TweenKit::StopAllOfKind(const Text& filter) {
    ForEachOwner([&](const GameObjectRef& owner) { StopKind(owner, filter); });
}
void TweenKit::StopAllByLabel(const Text& name) {
    ForEachOwner([&](const GameObjectRef& owner) { StopByLabel(owner, name); });
}

void TweenKit::PauseObject(const GameObjectRef& target) { PauseObject(target, false); }
void TweenKit::PauseObject(const GameObjectRef& target, bool includeChildren) {
    ForEachTween(target, includeChildren, [](TweenKit& tween) { tween.PauseTween(); });
}
void TweenKit::PauseKind(const GameObjectRef& target, const Text& filter) { PauseKind(target, filter, false); }
void TweenKit::PauseKind(const GameObjectRef& target, const Text& filter, bool includeChildren) {
    ForEachTween(target, includeChildren, [&](TweenKit& tween) { if (tween.MatchesKind(filter)) tween.PauseTween(); });
}
// An owner of three tweens is listed three times, so each of its tweens is paused three times; the
// guards in PauseTween and HoldDelay keep the later calls from altering the saved times.
void TweenKit::PauseAll() {
    ForEachOwner([](const GameObjectRef& owner) { PauseObject(owner); });
}
void TweenKit::PauseAllOfKind(const Text& filter) {
    ForEachOwner([&](const GameObjectRef& owner) { PauseKind(owner, filter); });
}

// Resuming only switches the component on again. The saved rest of the delay and the elapsed time
// are not touched here, and begin callbacks may run from it, which is why the walks test for
// destroyed objects.
void TweenKit::ResumeObject(const GameObjectRef& target) { ResumeObject(target, false); }
void TweenKit::ResumeObject(const GameObjectRef& target, bool includeChildren) {
    ForEachTween(target, includeChildren, [](TweenKit& tween) { tween.set_enabled(true); });
}
void TweenKit::ResumeKind(const GameObjectRef& target, const Text& filter) { ResumeKind(target, filter, false); }
void TweenKit::ResumeKind(const GameObjectRef& target, const Text& filter, bool includeChildren) {
    ForEachTween(target, includeChildren, [&](TweenKit& tween) { if (tween.MatchesKind(filter)) tween.set_enabled(true); });
}
void TweenKit::ResumeAll() {
    ForEachOwner([](const GameObjectRef& owner) { ResumeObject(owner); });
}
void TweenKit::ResumeAllOfKind(const Text& filter) {
    ForEachOwner([&](const GameObjectRef& owner) { ResumeKind(owner, filter); });
}

// Counts registered tables, not components, so the table of a destroyed owner still counts even
// though the walks pass it over.
int32_t TweenKit::CountAll() { return Registry()->get_Count(); }
// Reads kind and variant from the tables, so like CountAll it also counts tweens whose component
// has not woken or whose owner is gone.
int32_t TweenKit::CountAllOfKind(const Text& filter) {
    const ScriptRef<System::ArrayList> tables = Registry();
    int32_t count = 0;
    for (int32_t i = 0; i < tables->get_Count(); ++i) {
        const Args table = script_cast<System::Hashtable>(tables->get_Item(i));
        if (ORVEX_FILE_ID::FilterMatches(filter, script_cast<ScriptString>(table->get_Item(Arg::kind())),
                                         script_cast<ScriptString>(table->get_Item(Arg::variant()))))
            ++count;
    }
    return count;
}
// Counts the components on this one object, whatever their kind; children are left out.
int32_t TweenKit::CountOnObject(const GameObjectRef& target) { return target->GetComponents<TweenKit>()->GetLength(); }
int32_t TweenKit::CountOnObjectOfKind(const GameObjectRef& target, const Text& filter) {
    int32_t count = 0;
    // ForEachTween skips destroyed components, so this count can be below that of CountOnObject
    // even when the filter fits all of them.
    ForEachTween(target, false, [&](TweenKit& tween) { count += tween.MatchesKind(filter) ? 1 : 0; });
    return count;
}

}  // namespace Tween

namespace { namespace ORVEX_FILE_ID {

// The names with and without a children flag are overloaded and so need their signatures here; the
// names with a single form do not.
const Tween::TweenKitMembers s_Members{[](Tween::TweenKitMembers::Builder& c) {
    using Self = Tween::TweenKit;
    using Target = const Self::GameObjectRef&;
    using Text = const Self::Text&;
    c.method(ORVEX_STATIC_OVERLOAD(Public, StopObject, void(Target)), {"target"})
     .method(ORVEX_STATIC_OVERLOAD(Public, StopObject, void(Target, bool)), {"target", "includeChildren"})
     .method(ORVEX_STATIC_OVERLOAD(Public, StopKind, void(Target, Text)), {"target", "filter"})
     .method(ORVEX_STATIC_OVERLOAD(Public, StopKind, void(Target, Text, bool)), {"target", "filter", "includeChildren"})
     .method(ORVEX_STATIC_OVERLOAD(Public, StopByLabel, void(Target, Text)), {"target", "name"})
     .method(ORVEX_STATIC_OVERLOAD(Public, StopByLabel, void(Target, Text, bool)), {"target", "name", "includeChildren"})
     .method(ORVEX_STATIC_METHOD(Public, StopAll)).method(ORVEX_STATIC_METHOD(Public, StopAllOfKind), {"filter"})
     .method(ORVEX_STATIC_METHOD(Public, StopAllByLabel), {"name"})
     .method(ORVEX_STATIC_OVERLOAD(Public, PauseObject, void(Target)), {"target"})
     .method(ORVEX_STATIC_OVERLOAD(Public, PauseObject, void(Target, bool)), {"target", "includeChildren"})
     .method(ORVEX_STATIC_OVERLOAD(Public, PauseKind, void(Target, Text)), {"target", "filter"})
     .method(ORVEX_STATIC_OVERLOAD(Public, PauseKind, void(Target, Text, bool)), {"target", "filter", "includeChildren"})
     .method(ORVEX_STATIC_METHOD(Public, PauseAll)).method(ORVEX_STATIC_METHOD(Public, PauseAllOfKind), {"filter"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ResumeObject, void(Target)), {"target"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ResumeObject, void(Target, bool)), {"target", "includeChildren"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ResumeKind, void(Target, Text)), {"target", "filter"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ResumeKind, void(Target, Text, bool)), {"target", "filter", "includeChildren"})
     .method(ORVEX_STATIC_METHOD(Public, ResumeAll)).method(ORVEX_STATIC_METHOD(Public, ResumeAllOfKind), {"filter"})
     .method(ORVEX_STATIC_METHOD(Public, CountAll)).method(ORVEX_STATIC_METHOD(Public, CountAllOfKind), {"filter"})
     .method(ORVEX_STATIC_METHOD(Public, CountOnObject), {"target"})
     .method(ORVEX_STATIC_METHOD(Public, CountOnObjectOfKind), {"target", "filter"});
}};

}}  // namespace ::ORVEX_FILE_ID
