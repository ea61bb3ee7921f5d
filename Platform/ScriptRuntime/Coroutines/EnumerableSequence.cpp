/*
 * Decides which object serves each walk over a sequence: the sequence itself for the first
 * request, a copy with its own state for later ones.
 */
#include "Platform/ScriptRuntime/Coroutines/EnumerableSequence.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <atomic>

bool ClaimFirstWalk(int32_t& state) {
    // A failed exchange overwrites expected with the value found, so it has to be a local
    // variable; state itself is then left unchanged.
    int32_t expected = EnumerableSequence::kCreated;
    return std::atomic_ref<int32_t>(state).compare_exchange_strong(expected, 0);
}

ScriptRef<System::Collections::IEnumerator> EnumerableSequence::GetEnumerator() {
    if (ClaimFirstWalk(state)) return ScriptRef<System::Collections::IEnumerator>(this);
    ScriptRef<EnumerableSequence> copy = CopyFromArguments();
    // Keeps the copy out of the created state, so calling GetEnumerator on it yields a further
    // copy instead of the walk already handed out.
    copy->state = 0;
    return copy;
}

void EnumerableSequence::Reset() { RaiseSystemException("NotSupportedException", "Specified method is not supported."); }

ORVEX_REGISTER(System::Collections::IEnumerable, kCoreLibraryImage, "System.Collections", "IEnumerable") {
    c.method(ORVEX_INTERFACE_METHOD(GetEnumerator));
}

ORVEX_REGISTER(EnumerableSequence, kCoreLibraryImage, "System.Collections", "EnumerableSequence") {
    c.implements<System::Collections::IEnumerable>().implements<System::Collections::IEnumerator>()
     .implements<System::IDisposable>()
     .field(ORVEX_FIELD(Private, state))
     .method(ORVEX_METHOD(Public, GetEnumerator)).method(ORVEX_METHOD(Public, Reset))
     .method(ORVEX_METHOD(Public, Dispose));
}
