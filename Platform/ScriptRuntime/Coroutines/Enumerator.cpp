#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <utility>

namespace { namespace ORVEX_FILE_ID {
// Per thread: what a finally raised while no exception could leave it, and how many frames are
// being destroyed.
thread_local std::exception_ptr t_DeferredFinally;
thread_local int32_t t_DestroyingFrames = 0;
}}  // namespace ::ORVEX_FILE_ID

namespace Orvex::Script {

bool IsDestroyingCoroutineFrame() { return ORVEX_FILE_ID::t_DestroyingFrames > 0; }
// A later finally's exception replaces an earlier one, as it would have replaced it in flight.
void DeferCoroutineFinallyException(std::exception_ptr error) { ORVEX_FILE_ID::t_DeferredFinally = std::move(error); }

bool CoroutineBody::Resume() {
    if (Done() || m_Running) return false;
    const size_t depth = FrameDepth();
    if (m_Method) PushFrame(m_Method);
    m_Running = true;
    std::exception_ptr outer = std::exchange(ORVEX_FILE_ID::t_DeferredFinally, nullptr);
    m_Frame.resume();
    const std::exception_ptr replacement = std::exchange(ORVEX_FILE_ID::t_DeferredFinally, std::move(outer));
    m_Running = false;
    PopFramesTo(depth);
    std::exception_ptr error = std::exchange(m_Promise->error, nullptr);
    if (replacement) error = replacement;
    const bool waits = !m_Frame.done();
    if (std::exchange(m_DestroyAfterRun, false)) Destroy();
    if (error) std::rethrow_exception(error);
    return waits && m_Frame;
}

// The frame a body runs on stays until the body has returned from it.
void CoroutineBody::Destroy() {
    if (!m_Frame) return;
    if (m_Running) {
        m_DestroyAfterRun = true;
        return;
    }
    DestroyFrame();
}

// Runs the suspended body's scope guards; what a finally raised among them is raised here.
void CoroutineBody::DestroyFrame() {
    std::exception_ptr outer = std::exchange(ORVEX_FILE_ID::t_DeferredFinally, nullptr);
    ++ORVEX_FILE_ID::t_DestroyingFrames;
    std::exchange(m_Frame, nullptr).destroy();
    --ORVEX_FILE_ID::t_DestroyingFrames;
    const std::exception_ptr raised = std::exchange(ORVEX_FILE_ID::t_DeferredFinally, std::move(outer));
    if (raised) std::rethrow_exception(raised);
}

// An enumerator released undisposed has no caller to raise to: what its finally raised is logged.
CoroutineBody::~CoroutineBody() {
    try {
        Destroy();
    } catch (...) {
        LogScriptException(TranslateStandardException(std::current_exception()));
    }
}

}  // namespace Orvex::Script

template <> Enumerator CoroutineEnumerator::Promise::get_return_object() {
    auto e = ScriptRef<CoroutineEnumerator>::FromObject(CreateScriptObject(CoroutineEnumerator::StaticClass()).Object());
    e->body.Adopt(std::coroutine_handle<CoroutineEnumerator::Promise>::from_promise(*this), *this);
    e->owner = ScriptRef<ScriptObject>::FromObject(owner);
    enumerator = e.Get();
    return Enumerator(std::move(e));
}

bool CoroutineEnumerator::MoveNext() {
    if (state < 0 || body.Done()) return false;
    const int32_t step = state;
    state = -1;   // a body that throws ends the coroutine
    ScriptRef<ScriptObject> self(this);
    if (!body.Resume()) return false;
    state = Orvex::Script::NextResumeState(step);
    return true;
}

void CoroutineEnumerator::Reset() { RaiseSystemException("NotSupportedException", "Specified method is not supported."); }

void CoroutineEnumerator::Dispose() {
    state = -1;
    body.Destroy();
}

ORVEX_REGISTER(System::IDisposable, kCoreLibraryImage, "System", "IDisposable") {
    c.method(ORVEX_INTERFACE_METHOD(Dispose));
}

ORVEX_REGISTER(System::Collections::IEnumerator, kCoreLibraryImage, "System.Collections", "IEnumerator") {
    c.method(ORVEX_INTERFACE_METHOD(MoveNext)).method(ORVEX_INTERFACE_METHOD(get_Current)).method(ORVEX_INTERFACE_METHOD(Reset));
}

ORVEX_REGISTER(CoroutineEnumerator, kCoreLibraryImage, "System.Collections", "CoroutineEnumerator") {
    c.implements<System::Collections::IEnumerator>().implements<System::IDisposable>()
     .field(ORVEX_FIELD(Private, owner)).field(ORVEX_FIELD(Private, current)).field(ORVEX_FIELD(Private, state))
     .method(ORVEX_METHOD(Public, MoveNext)).method(ORVEX_METHOD(Public, get_Current))
     .method(ORVEX_METHOD(Public, Reset)).method(ORVEX_METHOD(Public, Dispose));
}
