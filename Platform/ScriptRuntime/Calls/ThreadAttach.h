// Attachment of OS threads to the runtime; the main thread is attached at domain creation.
#pragma once

// Counted per thread: each attach needs a detach. False when the domain does not exist.
bool AttachCurrentThreadToScripting();
// False when the calling thread is not attached.
bool DetachCurrentThreadFromScripting();
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
inline bool IsThreadAttachedToScripting() { return Orvex::Script::t_ScriptThread.attachCount > 0; }
