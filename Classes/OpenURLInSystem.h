// Hands a URL to the system, which would open it in the application registered for it. The
// device records it; a text that is no URL does nothing. The result is not checked.
#pragma once

void OpenURLInSystem(const char* url);
