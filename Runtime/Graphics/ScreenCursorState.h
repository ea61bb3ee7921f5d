// The screen manager's cursor setters for callers that may run without a manager (pause,
// shutdown, the frame's mouse check): each does nothing while there is none.
#pragma once

void SetMouseInsideScreen(bool inside);
// Clearing the permission also unlocks the cursor.
void SetAllowCursorLock(bool allow);
