// Logs GL errors reported through GL_KHR_debug (checked builds install it with each context).
#pragma once

// True when the extension is present and the callback is now installed on the current context.
bool InstallGLDebugOutput();
