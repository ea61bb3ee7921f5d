// A list of message actions that a behaviour runs as their host: all start at once, each waiting its
// own delay. A list marked `once` runs only the first time.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class MonoBehaviour; }

namespace SecondaryGame {

class MessageAction;

class ActionList : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ActionList);
public:
    ScriptRef<ScriptArrayOf<ScriptRef<MessageAction>>> actions;
    bool once;
    bool done;

    void ctor();
    virtual void run(const ScriptRef<OrvexEngine::MonoBehaviour>& host);
};

}  // namespace SecondaryGame
