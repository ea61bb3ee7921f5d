// Four fixed hooks reached by name; in declaration order they send the lists C, D, A and B.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class MessageList;

class FourHookMessageSender final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FourHookMessageSender);
public:
    ScriptRef<MessageList> hookListA;
    ScriptRef<MessageList> hookListB;
    ScriptRef<MessageList> hookListC;
    ScriptRef<MessageList> hookListD;

    void SendFirstHook();
    void SendSecondHook();
    void SendThirdHook();
    void SendFourthHook();
};

}  // namespace Game
