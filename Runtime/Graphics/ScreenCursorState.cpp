#include "Runtime/Graphics/ScreenCursorState.h"

#include "Runtime/Graphics/ScreenManager.h"

void SetMouseInsideScreen(bool inside) {
    if (ScreenManager* screen = TryGetScreenManager()) screen->SetCursorInsideWindow(inside);
}

void SetAllowCursorLock(bool allow) {
    if (ScreenManager* screen = TryGetScreenManager()) screen->SetAllowCursorLock(allow);
}
