/*
 * Moves a per-thread counter up and down, so attachments nest; attaching needs an existing domain,
 * while detaching looks only at the count.
 */
#include "Platform/ScriptRuntime/Calls/ThreadAttach.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

bool AttachCurrentThreadToScripting() {
    if (!Domain::Get()) return false;
    ++Orvex::Script::t_ScriptThread.attachCount;
    return true;
}

bool DetachCurrentThreadFromScripting() {
    if (Orvex::Script::t_ScriptThread.attachCount == 0) return false;
    --Orvex::Script::t_ScriptThread.attachCount;
    return true;
}

