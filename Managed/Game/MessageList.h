// A designer-wired list of messages, sent in order, with an optional callback run first.
#pragma once
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

template <class E> class ScriptArrayOf;
namespace OrvexEngine { class Component; }

namespace Game {

class MessageAction;

class MessageList final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MessageList);
public:
    ScriptRef<ScriptArrayOf<ScriptRef<MessageAction>>> actions;

    void Send(const ScriptRef<OrvexEngine::Component>& sender);
    void Send(const ScriptRef<OrvexEngine::Component>& sender, bool requireReceiver);
    ScriptRef<System::Action<>> get_callback() { return callback; }
    void set_callback(const ScriptRef<System::Action<>>& value) { callback = value; }

private:
    ScriptRef<System::Action<>> callback;
};

}  // namespace Game
