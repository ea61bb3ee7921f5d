/*
 * Starts every action's coroutine on the host in one pass, then remembers that the list has run.
 */
#include "Managed/SecondaryScripts/ActionList.h"

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/SecondaryScripts/MessageAction.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

// An empty array, so a new list runs without starting anything.
void ActionList::ctor() { actions = ScriptArrayOf<ScriptRef<MessageAction>>::Create(0); }

void ActionList::run(const ScriptRef<OrvexEngine::MonoBehaviour>& host) {
    ORVEX_FRAME();
    // Both flags are needed to skip: a list without `once` runs again although `done` is set.
    if (done && once) return;
    for (int32_t i = 0; actions && i < actions->GetLength(); ++i) {
        ScriptRef<MessageAction> action = actions->Get(i);
        Generator routine = action->run(host);
        // The host drives the routine and the loop does not wait, so delays of 2 and 5 seconds
        // overlap, not add up.
        host->StartCoroutine(ScriptRef<System::Collections::IEnumerator>::FromObject(routine.TakeObject().Object()));
    }
    done = true;
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::ActionList, SecondaryGame::kSecondaryScriptsImage, "", "ActionList") {
    c.field(ORVEX_FIELD(Public, actions)).field(ORVEX_FIELD(Public, once)).field(ORVEX_FIELD(Public, done))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, run), {"host"})
     .attributes(kTypePublic | kTypeSerializable);
}
