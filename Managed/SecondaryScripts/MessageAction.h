// One scripted step of a level: after its delay, a named message sent to a target object.
#pragma once
#include "Platform/ScriptRuntime/Coroutines/ScriptGenerator.h"

namespace OrvexEngine { class GameObject; class MonoBehaviour; }

namespace SecondaryGame {

class MessageAction : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MessageAction);
public:
    ScriptRef<OrvexEngine::GameObject> target;
    ScriptRef<ScriptString> message;
    float delay;

    void ctor();
    // Waits the delay, then sends the message (a receiver is required); a target that is gone is
    // reported against the host.
    virtual Generator run(ScriptRef<OrvexEngine::MonoBehaviour> host);
};

}  // namespace SecondaryGame
