#include "Runtime/Core/Objects/DelayedCallManager.h"

#include <cmath>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Settings/TimeManager.h"

namespace { namespace ORVEX_FILE_ID {

// A repeating call that has fallen this many repetitions behind drops the backlog: one long
// frame (or a scaled one) with a tiny repeat rate would otherwise run it millions of times.
constexpr float kMaximumRepeatBacklog = 100.0f;

double ActiveTime() {
    const TimeManager* time = GetTimeManagerPtr();
    return time != nullptr ? time->GetCurTime() : 0.0;
}

int FrameCount() {
    const TimeManager* time = GetTimeManagerPtr();
    return time != nullptr ? time->GetFrameCount() : 0;
}

// The next due time of a repetition that ran at `time`.
float NextRepeatTime(float time, float rate, float now) {
    const float next = time + rate;
    // A negative rate is a poll: it stays due even while game time stands, and the next-frame
    // bit spaces its runs.
    if (rate < 0.0f) return next;
    if (next > now) return next;
    // Still due: catch up one run per elapsed rate, unless that makes no progress (a rate below
    // the float step at this time) or the backlog is too long.
    if (next > time && now - next < kMaximumRepeatBacklog * rate) return next;
    const float ahead = now + rate;
    return ahead > now ? ahead : std::nextafter(now, INFINITY);
}

void RunCleanup(const DelayedCallManager::DelayedCall& call) {
    if (call.cleanup != nullptr && call.userData != nullptr) call.cleanup(call.userData);
}

}}  // namespace ::ORVEX_FILE_ID

DelayedCallManager::DelayedCallManager(MemoryLabel label)
    : GlobalGameManager(label), m_CallQueue(ByTime(), DelayedCallNodeAllocator<DelayedCall>(&m_Pool)) {
    m_NextToRun = m_CallQueue.end();
}

DelayedCallManager::~DelayedCallManager() {
    ClearAll();
    ORVEX_DELETE(m_Pool, kMemPoolAlloc);
    m_Pool = nullptr;
}

void DelayedCallManager::CallDelayed(Callback callback, Object* object, float delay, void* userData, float repeatRate,
                                     CleanupCallback cleanup, int mode) {
    using namespace ORVEX_FILE_ID;
    DelayedCall call;
    // A delay that is no number never passes; kept as NaN it would break the queue's time order
    // and hold back every call behind it.
    if (std::isnan(delay)) delay = INFINITY;
    // A zero delay makes the call due at once.
    call.time = static_cast<float>(static_cast<double>(delay == 0.0f ? -1.0f : delay) + ActiveTime());
    call.frame = (mode & kWaitForNextFrame) != 0 ? FrameCount() + 1 : -1;
    call.repeatRate = repeatRate;
    call.repeat = repeatRate != 0.0f;
    call.dueAtOnce = delay == 0.0f;
    call.userData = userData;
    call.callback = callback;
    call.cleanup = cleanup;
    call.objectID = object != nullptr ? object->GetInstanceID() : 0;
    call.mode = mode;
    call.addedInUpdate = m_UpdateCount;
    m_CallQueue.insert(call);
}

void DelayedCallManager::Remove(Container::iterator it) {
    if (it == m_NextToRun) ++m_NextToRun;
    m_CallQueue.erase(it);
}

template <class Match>
void DelayedCallManager::CancelMatching(int objectID, Match match) {
    // Clean-ups run once every match is out, so that they cannot disturb the walk.
    dynamic_array<DelayedCall> cancelled(kMemTempAlloc);
    for (auto it = m_CallQueue.begin(); it != m_CallQueue.end();) {
        auto current = it++;
        if (current->objectID != objectID || !match(*current)) continue;
        cancelled.push_back(*current);
        Remove(current);
    }
    for (const DelayedCall& call : cancelled) ORVEX_FILE_ID::RunCleanup(call);
}

void DelayedCallManager::CancelCallDelayed(Object* object, Callback callback, ShouldCancelCall match, void* matchData) {
    const int objectID = object != nullptr ? object->GetInstanceID() : 0;
    CancelMatching(objectID, [&](const DelayedCall& call) {
        return call.callback == callback && (match == nullptr || match(call.userData, matchData) == 1);
    });
}

void DelayedCallManager::CancelCallDelayed2(Object* object, Callback callbackA, Callback callbackB) {
    const int objectID = object != nullptr ? object->GetInstanceID() : 0;
    CancelMatching(objectID,
                   [&](const DelayedCall& call) { return call.callback == callbackA || call.callback == callbackB; });
}

bool DelayedCallManager::HasDelayedCall(Object* object, Callback callback, ShouldCancelCall match, void* matchData) {
    const int objectID = object != nullptr ? object->GetInstanceID() : 0;
    for (const DelayedCall& call : m_CallQueue) {
        if (call.objectID == objectID && call.callback == callback &&
            (match == nullptr || match(call.userData, matchData) == 1))
            return true;
    }
    return false;
}

void DelayedCallManager::ClearAll() {
    while (!m_CallQueue.empty()) {
        const DelayedCall call = *m_CallQueue.begin();
        Remove(m_CallQueue.begin());
        ORVEX_FILE_ID::RunCleanup(call);
    }
    m_NextToRun = m_CallQueue.end();
}

void DelayedCallManager::Update(int modeMask) {
    using namespace ORVEX_FILE_ID;
    const float now = static_cast<float>(ActiveTime());
    const int frame = FrameCount();
    ++m_UpdateCount;
    auto it = m_CallQueue.begin();
    while (it != m_CallQueue.end() && it->time <= now) {
        m_NextToRun = std::next(it);
        DelayedCall call = *it;
        if ((call.mode & modeMask) == 0 || call.addedInUpdate == m_UpdateCount || call.frame > frame) {
            it = m_NextToRun;
            continue;
        }
        Object* object = Object::IDToPointer(call.objectID);
        if (object == nullptr) {
            Remove(it);
            RunCleanup(call);
        } else if (call.repeat) {
            call.time = NextRepeatTime(call.dueAtOnce ? now : call.time, call.repeatRate, now);
            call.dueAtOnce = false;
            if ((call.mode & kWaitForNextFrame) != 0) call.frame = FrameCount() + 1;
            // A repetition that is still due runs again in this Update.
            auto repeated = m_CallQueue.insert(call);
            if (std::next(repeated) == m_NextToRun) m_NextToRun = repeated;
            Remove(it);
            call.callback(object, call.userData);
        } else {
            Remove(it);
            call.callback(object, call.userData);
            RunCleanup(call);
        }
        it = m_NextToRun;
    }
    m_NextToRun = m_CallQueue.end();
}

void DelayedCallManager::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassGlobalGameManager) == nullptr) GlobalGameManager::RegisterClass();
    Object::RegisterClass(kClassDelayedCallManager, kClassGlobalGameManager, "DelayedCallManager",
                          sizeof(DelayedCallManager), &ProduceObject<DelayedCallManager>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(DelayedCallManager, kClassDelayedCallManager, &DelayedCallManager::RegisterClass,
                               nullptr, nullptr, nullptr)

DelayedCallManager* GetDelayedCallManagerPtr() {
    return static_cast<DelayedCallManager*>(GetManagerPtrFromContext(kDelayedCallManagerIndex));
}
DelayedCallManager& GetDelayedCallManager() { return *GetDelayedCallManagerPtr(); }
