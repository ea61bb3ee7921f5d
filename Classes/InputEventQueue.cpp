#include "Classes/InputEventQueue.h"

#include <deque>
#include <memory>

#include "Runtime/Core/Platform/StaticInitCleanup.h"

namespace { namespace ORVEX_FILE_ID {

std::unique_ptr<std::deque<InputEvent>> s_Queue;

void CreateQueue() {
    if (!s_Queue) s_Queue = std::make_unique<std::deque<InputEvent>>();
}

void DestroyQueue() { s_Queue.reset(); }

// Created at runtime start-up, destroyed at its clean-up.
void* const s_Registration = RegisterStaticInitCleanup(&s_Queue, &CreateQueue, &DestroyQueue, 0);

}}  // namespace ::ORVEX_FILE_ID

// A push before start-up (a shell without the engine's start-up) makes the queue then.
void PushEvent(const InputEvent& event) {
    using namespace ORVEX_FILE_ID;
    if (event.type == kInputEventIgnore) return;
    CreateQueue();
    s_Queue->push_back(event);
}

bool PopEvent(InputEvent& event) {
    using namespace ORVEX_FILE_ID;
    if (!s_Queue || s_Queue->empty()) return false;
    event = s_Queue->front();
    s_Queue->pop_front();
    return true;
}

void ClearEvents() {
    if (ORVEX_FILE_ID::s_Queue) ORVEX_FILE_ID::s_Queue->clear();
}

size_t GetEventCount() { return ORVEX_FILE_ID::s_Queue ? ORVEX_FILE_ID::s_Queue->size() : 0; }

const InputEvent* GetEventAt(size_t index) {
    using namespace ORVEX_FILE_ID;
    return s_Queue && index < s_Queue->size() ? &(*s_Queue)[index] : nullptr;
}
