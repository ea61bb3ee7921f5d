/*
 * Keeps the list of targets inside a trigger volume and tells each targetable when it is detected
 * or let go. Trigger messages lead to Add and Remove, which keep two sides in step: the area's
 * list and the set of areas held by each targetable. Every change raises a flag that a coroutine
 * reads to decide when to sort. That coroutine starts when the first target enters an empty list
 * and ends when it wakes to find the list empty.
 */
#include "Managed/Plugins/TargetArea.h"

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/LayerMask.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/ReadOnlyViews.h"
#include "Managed/Plugins/TargetComparer.h"
#include "Managed/Plugins/TargetTracker.h"
#include "Managed/Plugins/Targetable.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// One source for the coroutine's name, so stopping and starting refer to the same method, which
// must be registered under it.
ScriptString* SortMethod() { return "SortTargets"_s; }

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Object;
using OrvexEngine::Transform;
using TargetKit::Target;
using TargetKit::TargetList;

void TargetArea::ctor() {
    targets = New<TargetList>();
    changed = true;
}

// Triggers only fire for a collider with a body: the area brings its own, moved by its transform.
void TargetArea::Awake() {
    // Used later to measure and sort from, and by Remove to tell whether the area is being torn
    // down.
    cachedTransform = get_transform();
    ScriptRef<OrvexEngine::Rigidbody> body = get_rigidbody();
    if (!Object::op_Implicit(body)) body = get_gameObject()->AddComponent<OrvexEngine::Rigidbody>();
    // Applies to a body that was already there too; being kinematic, it is not pushed by forces or
    // gravity.
    body->set_isKinematic(true);
}

void TargetArea::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) {
    // Trigger messages reach disabled behaviours too. A switched-off tracker or targetable takes
    // nothing in: neither would let go of it when its object is switched off later.
    if (!get_enabled()) return;
    // Layer 8 gives bit 256, which must be set in the tracker's mask. The unsigned shift keeps
    // layer 31 well defined.
    if (((1u << (other->get_gameObject()->get_layer() & 31)) & uint32_t(tracker->targetLayers.m_Mask)) == 0) return;
    Target target(other->get_transform(), tracker);
    if (!Object::op_Implicit(target.targetable) || !target.targetable->get_enabled()) return;
    Add(target);
}

// A collider that was filtered out on entry is simply not found, so its exit does nothing.
void TargetArea::OnTriggerExit(const ScriptRef<OrvexEngine::Collider>& other) { Remove(other->get_transform()); }

// Expects a live targetable, which OnTriggerEnter has checked; other callers must see to it
// themselves.
void TargetArea::Add(const Target& target) {
    // Read before the insertion, after which the list is no longer empty.
    const bool wasEmpty = targets->get_Count() == 0;
    targets->Add(target);
    target.targetable->areas->Add(ScriptRef<TargetArea>(this));
    changed = true;
    // Called once the list, the targetable's areas and the flag are all updated, so its handlers
    // see the target as held.
    target.targetable->OnDetected(tracker);
    if (wasEmpty && tracker->get_sortingStyle() != SortingStyle::None) {
        // A loop that has not yet seen its list run empty ends here, so one loop sorts.
        StopCoroutine(ORVEX_FILE_ID::SortMethod());
        StartCoroutine(ORVEX_FILE_ID::SortMethod());
    }
}

// True means the targetable was told. False covers both a target that was not held and one removed
// without notice during teardown.
bool TargetArea::Remove(const Target& target) {
    const int32_t index = targets->IndexOf(target);
    if (index < 0) return false;
    // Copied before the removal, and used instead of the argument, which may match by object yet
    // lack other fields.
    const Target held = targets->get_Item(index);
    targets->RemoveAt(index);
    if (Object::op_Implicit(held.targetable)) held.targetable->areas->Remove(ScriptRef<TargetArea>(this));
    changed = true;
    // An area being torn down tells nobody.
    if (!Object::op_Implicit(held.transform) || !Object::op_Implicit(cachedTransform) || !cachedTransform->get_parent()) return false;
    held.targetable->OnNotDetected(tracker);
    return true;
}

bool TargetArea::Remove(const ScriptRef<Transform>& transform) { return Remove(Target(transform, tracker)); }

bool TargetArea::Remove(const ScriptRef<Targetable>& targetable) {
    // The empty fields do not matter, since the lookup compares objects only.
    return Remove(Target(targetable->get_gameObject(), targetable->get_transform(), targetable, nullptr, nullptr, nullptr));
}

// Empties the area first and notifies afterwards, so a handler that looks at the area finds no
// targets.
void TargetArea::Clear() {
    // The loop runs over a copy because the real list is cleared and handlers may add to it
    // meanwhile.
    auto held = New<TargetList>(targets);
    targets->Clear();
    changed = true;
    for (const Target& target : *held) {
        if (!Object::op_Implicit(target.targetable)) continue;
        // The targetable's areas are the areas that hold it.
        target.targetable->areas->Remove(ScriptRef<TargetArea>(this));
        target.targetable->OnNotDetected(tracker);
    }
}

bool TargetArea::Contains(const Target& target) { return targets->Contains(target); }

bool TargetArea::Contains(const ScriptRef<Transform>& transform) { return Contains(Target(transform, tracker)); }

Target TargetArea::get_Item(int32_t index) { return targets->get_Item(index); }

int32_t TargetArea::get_Count() { return targets->get_Count(); }

void TargetArea::CopyTo(const ScriptRef<ScriptArrayOf<Target>>& array, int32_t arrayIndex) { targets->CopyTo(array, arrayIndex); }

ScriptRef<System::Collections::Generic::IEnumerator<Target>> TargetArea::GetTypedEnumerator() { return targets->GetTypedEnumerator(); }

// RaiseUnsupported does not return, which is why these bodies return no value. Merely asking
// whether the area is read-only raises as well.
bool TargetArea::get_IsReadOnly() { ReadOnlyViews::RaiseUnsupported(); }
void TargetArea::set_Item(int32_t, const Target&) { ReadOnlyViews::RaiseUnsupported("A target area's targets cannot be set by index."); }
int32_t TargetArea::IndexOf(const Target&) { ReadOnlyViews::RaiseUnsupported(); }
void TargetArea::Insert(int32_t, const Target&) { ReadOnlyViews::RaiseUnsupported(); }
void TargetArea::RemoveAt(int32_t) { ReadOnlyViews::RaiseUnsupported(); }

ScriptRef<ScriptString> TargetArea::ToString() {
    // Without a live tracker the text falls back to names and layers, with no sort key.
    const SortingStyle style = Object::op_Implicit(tracker) ? tracker->get_sortingStyle() : SortingStyle::None;
    std::vector<std::string> items;
    for (const Target& target : *targets) {
        // A lost target still takes a place in the text, so the number of items matches the list.
        if (!Object::op_Implicit(target.gameObject) || !Object::op_Implicit(target.targetable)) {
            items.emplace_back(TargetList::kMissingObjectWord);
            continue;
        }
        std::string item = target.gameObject->get_name()->ToUtf8() + " (" +
                           OrvexEngine::LayerMask::LayerToName(target.gameObject->get_layer())->ToUtf8() + ")";
        // The number shown depends on the style in use; styles without a distance or path key add
        // nothing.
        if (style == SortingStyle::Nearest || style == SortingStyle::Farthest)
            item += " " + std::to_string(target.targetable->SquaredDistanceTo(cachedTransform->get_position()));
        else if (style == SortingStyle::NearestToDestination || style == SortingStyle::FarthestFromDestination)
            item += " " + std::to_string(target.targetable->RemainingPathKey());
        items.push_back(item);
    }
    return ScriptString::FromUtf8(TargetList::Wrapped(items));
}

// Runs as a coroutine, one pass per wait. The tracker's interval sets both the length of the wait
// and the time between repeated sorts.
Enumerator TargetArea::SortTargets() {
    lastSortTime = OrvexEngine::Time::get_fixedTime();
    sortTimeRemaining = tracker->sortInterval;
    while (targets->get_Count() > 0) {
        // A changed list is sorted at the next pass whatever time is left. An unchanged one first
        // counts its time down and is sorted on a later pass, as targets may have moved. With an
        // interval of 0 only changes cause a sort.
        if (changed) Sort();
        else if (sortTimeRemaining > 0) sortTimeRemaining -= OrvexEngine::Time::get_fixedTime() - lastSortTime;
        else if (tracker->sortInterval != 0) Sort();
        // Made anew each pass, so an interval edited at run time applies from the next wait.
        ScriptRef<ScriptObject> wait = New<OrvexEngine::WaitForSeconds>(tracker->sortInterval);
        co_yield wait;
    }
}

void TargetArea::Sort() {
    // Cleared even if sorting turns out to be off, so switching it on again waits for the next
    // change or the interval.
    changed = false;
    sortTimeRemaining = tracker->sortInterval;
    lastSortTime = OrvexEngine::Time::get_fixedTime();
    // Sorting switched off while the loop runs leaves the order as it is.
    if (tracker->get_sortingStyle() == SortingStyle::None) return;
    // Built for each sort so that it follows the style the tracker has now.
    ScriptRef<TargetComparer> comparer = New<TargetComparer>(tracker->get_sortingStyle(), cachedTransform);
    targets->Sort(ScriptRef<System::Collections::Generic::IComparer<Target>>(comparer));
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::TargetArea, Plugins::kPluginsImage, "", "TargetArea") {
    using OrvexEngine::Transform;
    using Plugins::Targetable;
    using Plugins::TargetKit::Target;
    // Registering the list interface lets script code use the area as a list, though the members
    // that write by index raise.
    c.implements<System::Collections::Generic::IList<Target>>()
     .field(ORVEX_FIELD(Public, tracker)).field(ORVEX_FIELD(Public, targets)).field(ORVEX_FIELD(Public, cachedTransform))
     .field(ORVEX_FIELD(Public, changed)).field(ORVEX_FIELD(Private, lastSortTime)).field(ORVEX_FIELD(Private, sortTimeRemaining))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnTriggerEnter), {"other"})
     .method(ORVEX_METHOD(Private, OnTriggerExit), {"other"})
     .method(ORVEX_METHOD(Public, Add), {"target"})
     .method(ORVEX_OVERLOAD(Public, Remove, bool(const Target&)), {"target"})
     .method(ORVEX_OVERLOAD(Public, Remove, bool(const ScriptRef<Transform>&)), {"transform"})
     .method(ORVEX_OVERLOAD(Public, Remove, bool(const ScriptRef<Targetable>&)), {"targetable"})
     .method(ORVEX_METHOD(Public, Clear))
     .method(ORVEX_OVERLOAD(Public, Contains, bool(const Target&)), {"target"})
     .method(ORVEX_OVERLOAD(Public, Contains, bool(const ScriptRef<Transform>&)), {"transform"})
     .method(ORVEX_METHOD(Public, get_Item), {"index"}).method(ORVEX_METHOD(Public, get_Count))
     .method(ORVEX_METHOD(Public, CopyTo), {"array", "arrayIndex"})
     .method(ORVEX_METHOD(Public, GetTypedEnumerator).named("GetEnumerator"))
     .method(ORVEX_METHOD(Public, get_IsReadOnly)).method(ORVEX_METHOD(Public, set_Item), {"index", "value"})
     .method(ORVEX_METHOD(Public, IndexOf), {"item"}).method(ORVEX_METHOD(Public, Insert), {"index", "item"})
     .method(ORVEX_METHOD(Public, RemoveAt), {"index"}).method(ORVEX_METHOD(Public, ToString))
     .method(ORVEX_METHOD(Private, SortTargets));
}
