/*
 * Takes a snapshot of the calling thread's recorded frames when a trace is constructed and serves
 * it to script as an array of StackFrame objects. The shorter constructors forward to the
 * two-argument one, which fills the array that the accessors later read.
 */
#include "Platform/ScriptRuntime/ClassLibrary/StackTrace.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace System::Diagnostics {

void StackTrace::ctor(int32_t skipFrames, bool fNeedFileInfo) {
    using namespace Orvex::Script;
    if (skipFrames < 0) RaiseSystemException("ArgumentOutOfRangeException", "Argument is out of range.\nParameter name: skipFrames");
    const ThreadState& t = t_ScriptThread;
    // The depth counter can pass the number of recorded slots, so it is capped before it is used
    // for indexing.
    const int64_t recorded = t.depth < kMaxRecordedFrames ? t.depth : kMaxRecordedFrames;
    // Skipping as many frames as were recorded, or more, gives an empty trace and raises nothing.
    const int64_t count = recorded > skipFrames ? recorded - skipFrames : 0;
    frames = ScriptArrayOf<ScriptRef<StackFrame>>::Create(static_cast<int32_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        // The recorded array runs from outermost to innermost, so the index counts down. With 5
        // recorded and 1 skipped, i = 0 reads slot 3 and i = 3 reads slot 0.
        const Frame& f = t.frames[recorded - 1 - skipFrames - i];
        const bool located = fNeedFileInfo && f.file;
        frames->Set(static_cast<int32_t>(i), StackFrame::For(FrameMethod(f), located ? SourceRelativePath(f.file) : std::string(),
                                                             located ? f.line : 0));
    }
}

int32_t StackTrace::get_FrameCount() { return frames->GetLength(); }

ScriptRef<StackFrame> StackTrace::GetFrame(int32_t index) {
    return index >= 0 && index < frames->GetLength() ? frames->Get(index) : nullptr;
}

}  // namespace System::Diagnostics

ORVEX_REGISTER(System::Diagnostics::StackTrace, kCoreLibraryImage, "System.Diagnostics", "StackTrace") {
    c.field(ORVEX_FIELD(Private, frames))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void())).ctor(ORVEX_OVERLOAD(Public, ctor, void(bool)), {"fNeedFileInfo"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(int32_t, bool)), {"skipFrames", "fNeedFileInfo"})
     .method(ORVEX_METHOD(Public, get_FrameCount)).method(ORVEX_METHOD(Public, GetFrame), {"index"})
     .method(ORVEX_METHOD(Public, GetFrames));
}
