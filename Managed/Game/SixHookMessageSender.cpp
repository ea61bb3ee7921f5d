/*
 * Maps six parameterless methods to six message lists, so that a caller able to give just a method
 * name can still choose a list. The hooks differ in nothing but the list: each passes this
 * component as the sender, with the same false flag. The lists share no state here, and they are
 * registered as fields along with the methods that send them.
 */
#include "Managed/Game/SixHookMessageSender.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/MessageList.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// The list must be assigned before its hook is called.
void SixHookMessageSender::SendHook1() { hookList1->Send(ScriptRef<OrvexEngine::Component>(this), false); }
void SixHookMessageSender::SendHook2() { hookList2->Send(ScriptRef<OrvexEngine::Component>(this), false); }
void SixHookMessageSender::SendHook3() { hookList3->Send(ScriptRef<OrvexEngine::Component>(this), false); }
void SixHookMessageSender::SendHook4() { hookList4->Send(ScriptRef<OrvexEngine::Component>(this), false); }
void SixHookMessageSender::SendHook5() { hookList5->Send(ScriptRef<OrvexEngine::Component>(this), false); }
void SixHookMessageSender::SendHook6() { hookList6->Send(ScriptRef<OrvexEngine::Component>(this), false); }

}  // namespace Game

ORVEX_REGISTER(Game::SixHookMessageSender, Game::kGameImage, "", "SixHookMessageSender") {
    c.field(ORVEX_FIELD(Public, hookList1)).field(ORVEX_FIELD(Public, hookList2)).field(ORVEX_FIELD(Public, hookList3))
     .field(ORVEX_FIELD(Public, hookList4)).field(ORVEX_FIELD(Public, hookList5)).field(ORVEX_FIELD(Public, hookList6))
     .method(ORVEX_METHOD(Public, SendHook1)).method(ORVEX_METHOD(Public, SendHook2)).method(ORVEX_METHOD(Public, SendHook3))
     .method(ORVEX_METHOD(Public, SendHook4)).method(ORVEX_METHOD(Public, SendHook5)).method(ORVEX_METHOD(Public, SendHook6));
}
