/*
 * Each hook sends one message list, passing this component as the sender and false as the second
 * argument. The hooks keep no state and can run in any order, any number of times.
 */
#include "Managed/Game/FourHookMessageSender.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/MessageList.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// The list a hook sends has to be assigned before the hook is called; it is used here without a
// test.
void FourHookMessageSender::SendFirstHook() { hookListC->Send(ScriptRef<OrvexEngine::Component>(this), false); }
void FourHookMessageSender::SendSecondHook() { hookListD->Send(ScriptRef<OrvexEngine::Component>(this), false); }
void FourHookMessageSender::SendThirdHook() { hookListA->Send(ScriptRef<OrvexEngine::Component>(this), false); }
void FourHookMessageSender::SendFourthHook() { hookListB->Send(ScriptRef<OrvexEngine::Component>(this), false); }

}  // namespace Game

ORVEX_REGISTER(Game::FourHookMessageSender, Game::kGameImage, "", "FourHookMessageSender") {
    c.field(ORVEX_FIELD(Public, hookListA)).field(ORVEX_FIELD(Public, hookListB)).field(ORVEX_FIELD(Public, hookListC))
     .field(ORVEX_FIELD(Public, hookListD))
     .method(ORVEX_METHOD(Public, SendFirstHook)).method(ORVEX_METHOD(Public, SendSecondHook))
     .method(ORVEX_METHOD(Public, SendThirdHook)).method(ORVEX_METHOD(Public, SendFourthHook));
}
