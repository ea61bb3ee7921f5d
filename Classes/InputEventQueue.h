// The first-in first-out queue of input event records: the mouse emulation fills it, the
// immediate-mode GUI empties it every frame. Main thread only.
#pragma once
#include <cstddef>

#include "Classes/InputEvent.h"

// Appends a copy; a record of the ignore type is dropped.
void PushEvent(const InputEvent& event);
// Copies the oldest record out and removes it; false when the queue is empty.
bool PopEvent(InputEvent& event);
void ClearEvents();
size_t GetEventCount();
// The record at `index` (0 the oldest); null outside the queue.
const InputEvent* GetEventAt(size_t index);
