// The typed form of EnumerableSequence: an IEnumerable<T> that is its own first IEnumerator<T>
// (state -2 until then), and hands every later caller a fresh copy built from its saved
// arguments. A subclass implements MoveNext (setting `current`) and CopyFromArguments:
//
//   class Countdown final : public EnumerableSequenceOf<int32_t> { ORVEX_SCRIPT_CLASS(Countdown); ... };
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/Coroutines/EnumerableSequence.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

template <class T> class EnumerableSequenceOf : public ScriptObject,
                                                public System::Collections::Generic::IEnumerable<T>,
                                                public System::Collections::Generic::IEnumerator<T> {
    ORVEX_GENERIC_CLASS(EnumerableSequenceOf);
public:
    ScriptRef<System::Collections::Generic::IEnumerator<T>> GetTypedEnumerator() override {
        if (ClaimFirstWalk(state)) return ScriptRef<System::Collections::Generic::IEnumerator<T>>(this);
        ScriptRef<EnumerableSequenceOf> copy = CopyFromArguments();
        copy->state = 0;
        return copy;
    }
    T Current() override { return current; }
    void Reset() override { ThrowSequenceReset(); }
    void Dispose() override { state = EnumerableSequence::kFinished; }
    int32_t GetState() const { return state; }

    T current;
    int32_t state;
protected:
    void MarkCreated() { state = EnumerableSequence::kCreated; }
    virtual ScriptRef<EnumerableSequenceOf> CopyFromArguments() = 0;
private:
    [[noreturn]] static void ThrowSequenceReset() { RaiseSystemException("NotSupportedException", "Specified method is not supported."); }
};

ORVEX_REGISTER_GENERIC(EnumerableSequenceOf, kCoreLibraryImage, "System.Collections.Generic", "EnumerableSequence`1") {
    c.template implements<System::Collections::Generic::IEnumerable<decltype(Self::current)>>()
     .template implements<System::Collections::Generic::IEnumerator<decltype(Self::current)>>()
     .field(ORVEX_FIELD(Private, current)).field(ORVEX_FIELD(Private, state))
     .method(ORVEX_METHOD(Public, GetTypedEnumerator).named("GetEnumerator")).method(ORVEX_METHOD(Public, Dispose));
}
