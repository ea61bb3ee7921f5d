/*
 * Keeps a singly linked listener list per object, with its nodes taken from one shared pool. The
 * pool is built on first use or by the registered initializer, whichever comes first, and every
 * node handed out or returned goes through the live count. An object stores just the head pointer,
 * so adding and removing rewrite links in place, while raising an event works from a copy, because
 * callbacks may change the list.
 */
#include "Runtime/Core/Objects/EventManager.h"

#include <vector>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Memory/MemoryPool.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/StaticInitCleanup.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kBubbleSize = 4096;
MemoryPool* s_Pool = nullptr;
int s_LiveNodes = 0;

// Creates the pool on demand, so a listener can be added before the registered initializer has
// run.
MemoryPool& Pool() {
    if (s_Pool == nullptr) EventManager::StaticInitialize();
    return *s_Pool;
}

void* const s_Registration = RegisterStaticInitCleanup(nullptr, &EventManager::StaticInitialize,
                                                       &EventManager::StaticDestroy, 0);

}}  // namespace ::ORVEX_FILE_ID

void EventManager::StaticInitialize() {
    using namespace ORVEX_FILE_ID;
    // Pool() may already have built the pool, and a second one would orphan the nodes of the
    // first.
    if (s_Pool != nullptr) return;
    s_Pool = new (LabelledAlloc(sizeof(MemoryPool), kMemPoolAlloc, 16, __FILE__, __LINE__))
        MemoryPool(false, "EventManager", sizeof(EventEntry), kBubbleSize, kMemPoolAlloc);
}

void EventManager::StaticDestroy() {
    using namespace ORVEX_FILE_ID;
    if (s_Pool == nullptr) return;
    // The pool was built by placement new in labelled memory, so it is destroyed by hand and freed
    // under the same label.
    s_Pool->~MemoryPool();
    LabelledFree(s_Pool, kMemPoolAlloc);
    s_Pool = nullptr;
    s_LiveNodes = 0;
}

int EventManager::GetLiveNodeCount() { return ORVEX_FILE_ID::s_LiveNodes; }

void EventManager::AddEvent(Object& object, ObjectEventCallback callback, void* userData) {
    using namespace ORVEX_FILE_ID;
    void* block = Pool().Allocate();
    if (block == nullptr) return;
    ++s_LiveNodes;
    EventEntry*& head = object.GetEventList();
    // The old head is read into `next` before head is overwritten. Duplicates are not checked: the
    // same pair added twice gets two nodes, and RemoveEvent takes out one per call.
    head = new (block) EventEntry{userData, head, callback};
}

void EventManager::RemoveEvent(Object& object, ObjectEventCallback callback, void* userData) {
    using namespace ORVEX_FILE_ID;
    // `link` points at the pointer that leads to the node, so the head needs no special case.
    // Removing B from A, B, C writes C into A's `next`.
    for (EventEntry** link = &object.GetEventList(); *link != nullptr; link = &(*link)->next) {
        EventEntry* node = *link;
        if (node->callback != callback || node->userData != userData) continue;
        *link = node->next;
        Pool().Deallocate(node);
        --s_LiveNodes;
        return;
    }
}

bool EventManager::HasEvent(const Object& object, ObjectEventCallback callback, void* userData) {
    for (const EventEntry* node = const_cast<Object&>(object).GetEventList(); node != nullptr; node = node->next)
        if (node->callback == callback && node->userData == userData) return true;
    return false;
}

void EventManager::InvokeEvent(Object& object, int eventKind) {
    EventEntry* head = object.GetEventList();
    if (head == nullptr) return;
    // A lone listener needs no copy: nothing of the list is read after the call, so the callback
    // may remove itself.
    if (head->next == nullptr) {
        head->callback(head->userData, &object, eventKind);
        return;
    }
    // A callback may remove nodes, its own or the others', and may destroy the object with its
    // list: each listener is called only while the object lives and the listener is still listed.
    std::vector<EventEntry> listeners;
    // Entries are copied by value, since a removed node goes back to the pool. Listeners added
    // during the event are not in the copy and wait for the next one.
    for (const EventEntry* node = head; node != nullptr; node = node->next) listeners.push_back(*node);
    const ObjectDestroyWatch watch(object);
    for (const EventEntry& listener : listeners) {
        // Must come before HasEvent, which reads the object's list.
        if (watch.Gone()) return;
        if (HasEvent(object, listener.callback, listener.userData)) listener.callback(listener.userData, &object, eventKind);
    }
}

// Takes a bare list, so the owner's head pointer is left unchanged and must not be followed
// afterwards.
void EventManager::RemoveAllEvents(EventEntry* list) {
    using namespace ORVEX_FILE_ID;
    while (list != nullptr) {
        EventEntry* next = list->next;
        Pool().Deallocate(list);
        --s_LiveNodes;
        list = next;
    }
}
