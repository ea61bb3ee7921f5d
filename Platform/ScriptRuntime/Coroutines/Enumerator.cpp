#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Orvex::Script {

Enumerator EnumeratorPromise::get_return_object() {
    auto e = ScriptRef<CoroutineEnumerator>::FromObject(CreateScriptObject(CoroutineEnumerator::StaticClass()).Object());
    e->m_Frame = std::coroutine_handle<EnumeratorPromise>::from_promise(*this);
    e->owner = ScriptRef<ScriptObject>::FromObject(owner);
    enumerator = e.Get();
    return Enumerator(std::move(e));
}

void AdoptCoroutineMethod(ScriptObject* enumerator, const ScriptMethod* method) {
    if (auto* e = DowncastObject<CoroutineEnumerator>(enumerator)) AdoptCoroutineMethodRecord(e, method);
}

}  // namespace Orvex::Script

void AdoptCoroutineMethodRecord(CoroutineEnumerator* e, const ScriptMethod* method) { e->m_Method = method; }

CoroutineEnumerator::~CoroutineEnumerator() {
    if (m_Frame) m_Frame.destroy();
}

bool CoroutineEnumerator::MoveNext() {
    if (state < 0 || !m_Frame || m_Frame.done()) return false;
    const int32_t step = state;
    state = -1;   // a body that throws ends the coroutine
    ScriptRef<ScriptObject> self(this);
    const size_t depth = Orvex::Script::FrameDepth();
    if (m_Method) Orvex::Script::PushFrame(m_Method);
    m_Frame.resume();
    Orvex::Script::PopFramesTo(depth);
    if (std::exception_ptr error = m_Frame.promise().error) {
        m_Frame.promise().error = nullptr;
        std::rethrow_exception(error);
    }
    if (m_Frame.done()) return false;
    state = step + 1;
    return true;
}

void CoroutineEnumerator::Reset() { RaiseSystemException("NotSupportedException", "Specified method is not supported."); }

void CoroutineEnumerator::Dispose() {
    state = -1;
    if (m_Frame) {
        auto frame = m_Frame;
        m_Frame = nullptr;
        frame.destroy();
    }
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
