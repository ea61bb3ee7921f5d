// The screen's mouse and cursor flags. Showing and locking the cursor do nothing on this
// platform; the flags are kept for the calls that read them.
#pragma once

void SetMouseInsideScreen(bool inside);
bool IsMouseInsideScreen();
// Clearing the permission also unlocks the cursor.
void SetAllowCursorLock(bool allow);
bool GetAllowCursorLock();
