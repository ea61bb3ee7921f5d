// A sequence that can be enumerated any number of times. It is created in state -2 and hands
// itself out as its first enumerator: one atomic compare-and-exchange moves the state from -2
// to 0, so exactly one caller receives the object itself. Every later request gets a fresh
// copy that the subclass builds from its saved arguments, each walk starting afresh.
#pragma once
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace System::Collections {
class IEnumerable {
public:
    virtual ~IEnumerable() {}
    virtual ScriptRef<IEnumerator> GetEnumerator() = 0;
};
}  // namespace System::Collections

// Moves a sequence's state from -2 to 0 once: true for the one caller that receives the sequence itself.
bool ClaimFirstWalk(int32_t& state);

class EnumerableSequence : public ScriptObject,
                           public System::Collections::IEnumerable,
                           public System::Collections::IEnumerator,
                           public System::IDisposable {
    ORVEX_SCRIPT_CLASS(EnumerableSequence);
public:
    static constexpr int32_t kCreated = -2;
    static constexpr int32_t kFinished = -1;

    ScriptRef<System::Collections::IEnumerator> GetEnumerator() override;
    void Reset() override;   // not supported
    void Dispose() override { state = kFinished; }
    int32_t GetState() const { return state; }

    int32_t state;
protected:
    // Called by the creating utility once the arguments are saved.
    void MarkCreated() { state = kCreated; }
    // A new sequence of the same type with the saved arguments copied into its working fields,
    // in state 0.
    virtual ScriptRef<EnumerableSequence> CopyFromArguments() = 0;
};
