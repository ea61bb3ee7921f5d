// Six fixed hooks (reached by name from scenes, animation events or other messages), each sending its list.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class MessageList;

class SixHookMessageSender final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SixHookMessageSender);
public:
    ScriptRef<MessageList> hookList1;
    ScriptRef<MessageList> hookList2;
    ScriptRef<MessageList> hookList3;
    ScriptRef<MessageList> hookList4;
    ScriptRef<MessageList> hookList5;
    ScriptRef<MessageList> hookList6;

    void SendHook1();
    void SendHook2();
    void SendHook3();
    void SendHook4();
    void SendHook5();
    void SendHook6();
};

}  // namespace Game
