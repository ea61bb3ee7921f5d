// Acquires a named clip entry of the clip cache and marks itself started, after a delay when it
// has one.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class SingleClipAnimator;

class DelayedClipStarter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DelayedClipStarter);
public:
    ScriptRef<SingleClipAnimator> clipEntry;
    ScriptRef<ScriptString> clipName;
    float startTime;
    float delay;
    bool started;

    void ctor();

private:
    void Start();
    void MarkStarted();
    Enumerator DelayedStart();
};

}  // namespace Game
