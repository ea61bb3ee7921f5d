// Per-object listener lists. The nodes come from one process-wide pool; the newest listener
// comes first. Main thread only (destruction events are raised under the object mutex).
#pragma once

class Object;

using ObjectEventCallback = void (*)(void* userData, Object* object, int eventKind);

enum ObjectEventKind {
    kObjectEventBecameVisible = 0,
    kObjectEventBecameInvisible = 1,
    kObjectEventWillDestroy = 2,
    kObjectEventAnimatorClearBound = 3,
};

struct EventEntry {
    void* userData;
    EventEntry* next;
    ObjectEventCallback callback;
};

class EventManager {
public:
    static void AddEvent(Object& object, ObjectEventCallback callback, void* userData);
    static void RemoveEvent(Object& object, ObjectEventCallback callback, void* userData);
    static bool HasEvent(const Object& object, ObjectEventCallback callback, void* userData);
    static void InvokeEvent(Object& object, int eventKind);
    static void RemoveAllEvents(EventEntry* list);

    static void StaticInitialize();
    static void StaticDestroy();
    // Nodes handed out by the pool and not yet returned.
    static int GetLiveNodeCount();
};
