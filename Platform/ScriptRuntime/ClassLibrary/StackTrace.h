// System.Diagnostics.StackTrace: the calling thread's managed frames, innermost first.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/StackFrame.h"

namespace System::Diagnostics {

class StackTrace final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(StackTrace);
public:
    void ctor() { ctor(0, false); }
    void ctor(bool fNeedFileInfo) { ctor(0, fNeedFileInfo); }
    // Leaves out the `skipFrames` innermost frames; ArgumentOutOfRangeException below 0.
    void ctor(int32_t skipFrames, bool fNeedFileInfo);
    int32_t get_FrameCount();
    // Null out of range.
    ScriptRef<StackFrame> GetFrame(int32_t index);
    ScriptRef<ScriptArrayOf<ScriptRef<StackFrame>>> GetFrames() { return frames; }
    ScriptRef<ScriptArrayOf<ScriptRef<StackFrame>>> frames;
};

}  // namespace System::Diagnostics
