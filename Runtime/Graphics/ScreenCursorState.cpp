#include "Runtime/Graphics/ScreenCursorState.h"

namespace { namespace ORVEX_FILE_ID {
bool s_MouseInside = false;
bool s_AllowCursorLock = true;
}}  // namespace ::ORVEX_FILE_ID

void SetMouseInsideScreen(bool inside) { ORVEX_FILE_ID::s_MouseInside = inside; }
bool IsMouseInsideScreen() { return ORVEX_FILE_ID::s_MouseInside; }
void SetAllowCursorLock(bool allow) { ORVEX_FILE_ID::s_AllowCursorLock = allow; }
bool GetAllowCursorLock() { return ORVEX_FILE_ID::s_AllowCursorLock; }
