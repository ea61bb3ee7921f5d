/*
 * Runs registered functions from one shared manager object and destroys objects after a delay. The
 * static Add methods find or create the manager through CreateInstance and put entries in its
 * lists. Update and LateUpdate each walk one list with the frame's delta time, while
 * CoroutineUpdate walks the third with real elapsed time and then handles due destructions. Once
 * every list is empty the manager retires and destroys its own object, and a later registration
 * brings up another.
 */
#include "Managed/UIToolkit/UpdateManager.h"

#include <cmath>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/UIToolkit/UIList.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UpdateManagerDestroyEntry.h"
#include "Managed/UIToolkit/UpdateManagerUpdateEntry.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// Seconds of real time that must pass between two coroutine walks.
constexpr float kMinimumTick = 0.001f;

// Equal delegates call the same method on the same target.
bool SameFunction(const ScriptRef<UIToolkit::UpdateManager::OnUpdate>& a, const ScriptRef<UIToolkit::UpdateManager::OnUpdate>& b) {
    // Two nulls count as equal, a null and a delegate do not; this also keeps the calls below off
    // null.
    if (!a || !b) return !a && !b;
    return a->get_Method() == b->get_Method() && a->get_Target().Object() == b->get_Target().Object();
}

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::Application;
using OrvexEngine::MonoBehaviour;
using OrvexEngine::Object;
using OrvexEngine::Time;
using MonoBehaviourRef = ScriptRef<MonoBehaviour>;
using UpdateFunctionRef = ScriptRef<UpdateManager::OnUpdate>;

void UpdateManager::ctor() {
    mOnUpdate = New<Entries>();
    mOnLate = New<Entries>();
    mOnCoroutine = New<Entries>();
    mDest = New<UIList<ScriptRef<DestroyEntry>>>();
}

bool UpdateManager::IsServing(const ScriptRef<UpdateManager>& manager) { return Object::op_Implicit(manager) && !manager->mRetired; }

// A manager that went idle in this frame still exists until the frame ends: a function or an object
// given to it then would go with it, so a new one takes them.
bool UpdateManager::CreateInstance() {
    // Tries the known manager, then one already in the scene, and creates one only in play mode.
    // Outside play mode with no manager to find it returns false, and the Add methods then
    // register nothing.
    if (!IsServing(mInstance)) {
        mInstance = Object::FindObjectOfType<UpdateManager>();
        if (!IsServing(mInstance) && Application::get_isPlaying()) {
            auto go = New<OrvexEngine::GameObject>("_UpdateManager"_s);
            Object::DontDestroyOnLoad(go);
            mInstance = go->AddComponent<UpdateManager>();
        }
    }
    return IsServing(mInstance);
}

void UpdateManager::Add(const MonoBehaviourRef& mb, int32_t index, const UpdateFunctionRef& func, Entries& list) {
    // A function already in this list keeps its first entry, so registering it again changes
    // neither its index nor its behaviour.
    for (int32_t i = 0; i < list.get_Count(); ++i)
        if (ORVEX_FILE_ID::SameFunction(list.get_Item(i)->func, func)) return;
    auto entry = New<UpdateEntry>();
    entry->index = index;
    entry->func = func;
    entry->mb = mb;
    // Remembers whether a behaviour was given at all. UpdateList needs this to tell an entry that
    // never had an owner, which runs unconditionally, from one whose owner has since been
    // destroyed, which is dropped.
    entry->isMonoBehaviour = static_cast<bool>(mb);
    list.Add(entry);
    // Descending index: the walk runs from the last entry, so lower indices run first.
    if (index != 0)
        list.Sort([](const ScriptRef<UpdateEntry>& a, const ScriptRef<UpdateEntry>& b) {
            // Indices -2, 5 and 0 are stored as 5, 0, -2 and therefore run as -2, 0, 5.
            return a->index < b->index ? 1 : (a->index > b->index ? -1 : 0);
        });
}

void UpdateManager::AddToUpdate(const MonoBehaviourRef& mb, int32_t index, const UpdateFunctionRef& func) {
    if (CreateInstance()) Add(mb, index, func, *mInstance->mOnUpdate);
}

void UpdateManager::AddToLateUpdate(const MonoBehaviourRef& mb, int32_t index, const UpdateFunctionRef& func) {
    if (CreateInstance()) Add(mb, index, func, *mInstance->mOnLate);
}

void UpdateManager::AddCoroutine(const MonoBehaviourRef& mb, int32_t index, const UpdateFunctionRef& func) {
    if (CreateInstance()) Add(mb, index, func, *mInstance->mOnCoroutine);
}

void UpdateManager::AddDestroy(const ScriptRef<Object>& obj, float delay) {
    if (!obj) return;
    if (!Application::get_isPlaying()) {
        Object::DestroyImmediate(obj);
        return;
    }
    // Written as a negated test so that a NaN delay also destroys right away, along with zero and
    // negative ones.
    if (!(delay > 0.0f)) {
        Object::Destroy(obj);
        return;
    }
    if (!CreateInstance()) return;
    auto entry = New<DestroyEntry>();
    entry->obj = obj;
    // The deadline is on the real-time clock that CoroutineUpdate reads: a delay of 3 given at 12
    // is due once that clock passes 15.
    entry->time = Time::get_realtimeSinceStartup() + delay;
    mInstance->mDest->Add(entry);
}

void UpdateManager::UpdateList(Entries& list, float delta) {
    // The entries as they stand: a function that registers another re-sorts the list, and the new
    // entry waits for the next walk.
    const auto entries = list.ToArray();
    for (int32_t i = entries->GetLength(); i > 0;) {
        ScriptRef<UpdateEntry> entry = entries->Get(--i);
        if (entry->isMonoBehaviour) {
            // A destroyed owner removes the entry from the live list, which is safe during the
            // walk because the loop reads the array copy. A disabled or inactive owner only skips
            // its turn and keeps its entry.
            if (!Object::op_Implicit(entry->mb)) {
                list.Remove(entry);
                continue;
            }
            if (!entry->mb->get_enabled() || !UITools::IsActive(entry->mb->get_gameObject())) continue;
        }
        // A function that throws is logged here, as a behaviour's own update would be: the entries
        // after it still run, and the coroutine walk and its delayed destructions go on.
        try {
            entry->func->Invoke(delta);
        } catch (const ScriptException& e) {
            OrvexEngine::Debug::LogException(e.GetException(), ScriptRef<Object>(entry->mb));
        }
    }
}

void UpdateManager::Start() {
    if (!Application::get_isPlaying()) return;
    // Sets the starting point for the first coroutine delta, which would otherwise be measured
    // from the field's earlier value.
    mTime = Time::get_realtimeSinceStartup();
    // Started by its name as a string, so the method's name and its registration below must stay
    // in step with it.
    StartCoroutine("CoroutineFunction"_s);
}

void UpdateManager::Update() {
    // Only the manager held in mInstance serves; any other one destroys its object here before
    // running a function.
    if (mInstance.Get() != this) {
        UITools::Destroy(get_gameObject());
        return;
    }
    UpdateList(*mOnUpdate, Time::get_deltaTime());
}

void UpdateManager::LateUpdate() {
    UpdateList(*mOnLate, Time::get_deltaTime());
    // Start launches no coroutine outside play mode, so the coroutine list and the destructions
    // are stepped from here instead.
    if (!Application::get_isPlaying()) CoroutineUpdate();
}

Enumerator UpdateManager::CoroutineFunction() {
    while (Application::get_isPlaying()) {
        // False means the manager has just retired, so the coroutine ends with it.
        if (!CoroutineUpdate()) co_return;
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
}

bool UpdateManager::CoroutineUpdate() {
    const float now = Time::get_realtimeSinceStartup();
    const float delta = now - mTime;
    // Returns without moving mTime, so short steps add up instead of being lost: steps of 0.0004 s
    // give 0.0004, 0.0008, then 0.0012, and the third call runs with the whole 0.0012. True tells
    // the coroutine to carry on.
    if (delta < ORVEX_FILE_ID::kMinimumTick) return true;
    mTime = now;
    UpdateList(*mOnCoroutine, delta);
    const bool playing = Application::get_isPlaying();
    // Runs after the functions, so a destruction they queue is already seen here. Going backwards
    // means RemoveAt shifts only entries that have been visited.
    for (int32_t i = mDest->size; i > 0;) {
        ScriptRef<DestroyEntry> entry = mDest->get_Item(--i);
        // Outside play mode every pending entry is due at once, whatever its deadline. An object
        // already destroyed elsewhere just loses its entry.
        if (!playing || entry->time < mTime) {
            if (Object::op_Implicit(entry->obj)) UITools::Destroy(entry->obj);
            mDest->RemoveAt(i);
        }
    }
    // Entries of disabled owners still count, so they keep the manager alive. The flag is what
    // makes IsServing turn this manager down while its object still exists.
    if (mOnUpdate->get_Count() == 0 && mOnLate->get_Count() == 0 && mOnCoroutine->get_Count() == 0 && mDest->size == 0) {
        mRetired = true;
        UITools::Destroy(get_gameObject());
        return false;
    }
    return true;
}

// Nothing in the toolkit quits it otherwise; at quit the manager goes at once.
void UpdateManager::OnApplicationQuit() { Object::DestroyImmediate(get_gameObject()); }

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UpdateManager, UIToolkit::kUIToolkitImage, "", "UpdateManager") {
    c.field(ORVEX_FIELD(Private, mInstance)).field(ORVEX_FIELD(Private, mOnUpdate)).field(ORVEX_FIELD(Private, mOnLate))
     .field(ORVEX_FIELD(Private, mOnCoroutine)).field(ORVEX_FIELD(Private, mDest)).field(ORVEX_FIELD(Private, mTime))
     .field(ORVEX_FIELD(Private, mRetired))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_STATIC_METHOD(Public, AddToUpdate), {"mb", "index", "func"})
     .method(ORVEX_STATIC_METHOD(Public, AddToLateUpdate), {"mb", "index", "func"})
     .method(ORVEX_STATIC_METHOD(Public, AddCoroutine), {"mb", "index", "func"})
     .method(ORVEX_STATIC_METHOD(Public, AddDestroy), {"obj", "delay"})
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, LateUpdate))
     .method(ORVEX_METHOD(Private, OnApplicationQuit)).method(ORVEX_METHOD(Private, CoroutineFunction));
}
