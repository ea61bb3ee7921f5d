/*
 * Hook adds or removes onFingerDown as a handler of the gesture plugin's finger-down event. Each
 * event's position then goes straight to ShowPickAt, without passing through showMessage or
 * pickObject, which forward to the same shared functions for other callers.
 */
#include "Managed/SecondaryScripts/TouchPickReadoutCopy.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/TextMesh.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/TouchPick.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void TouchPickReadoutCopy::Hook(bool add) {
    using Handler = Plugins::TouchGestures::FingerPositionHandler;
    // A new delegate is made for adding and for removing alike; removal works because delegates
    // match by target and method, not by identity. The method is bound by name, so the string must
    // follow any renaming.
    ScriptRef<Handler> handler = BindDelegate<Handler>(ScriptRef<TouchPickReadoutCopy>(this), "onFingerDown");
    if (add) Plugins::TouchGestures::add_FingerDown(handler);
    else Plugins::TouchGestures::remove_FingerDown(handler);
}

// The finger index is ignored, so every finger writes to the same readout and the latest one
// stands.
void TouchPickReadoutCopy::onFingerDown(int32_t, OrvexEngine::Vector2 position) { ShowPickAt(readout, position); }

void TouchPickReadoutCopy::showMessage(const ScriptRef<ScriptObject>& message) { ShowPickMessage(readout, message); }

ScriptRef<OrvexEngine::GameObject> TouchPickReadoutCopy::pickObject(OrvexEngine::Vector2 screenPosition) {
    return PickObjectAt(screenPosition);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::TouchPickReadoutCopy, SecondaryGame::kSecondaryScriptsImage, "", "TouchPickReadoutCopy") {
    c.field(ORVEX_FIELD(Public, readout)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, subscribe))
     .method(ORVEX_METHOD(Public, unsubscribe)).method(ORVEX_METHOD(Public, onFingerDown), {"fingerIndex", "position"})
     .method(ORVEX_METHOD(Public, showMessage), {"message"})
     .method(ORVEX_METHOD(Public, pickObject), {"screenPosition"})
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable));
}
