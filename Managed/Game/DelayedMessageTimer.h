// Sends one list when a countdown starts and another when it completes; restarting restarts the countdown.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace Game {

class MessageList;

class DelayedMessageTimer final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DelayedMessageTimer);
public:
    ScriptRef<MessageList> onStart;
    ScriptRef<MessageList> onElapsed;
    float delay;
    bool startAutomatically;

    void ctor();
    void StartTimer();
    void StartTimer(float seconds);
    void StopTimer();

private:
    void Start();
    Enumerator Countdown(float seconds);
};

}  // namespace Game
