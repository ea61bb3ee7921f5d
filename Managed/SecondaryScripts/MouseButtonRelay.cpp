/*
 * Polls the primary mouse button once a frame and passes each change to an action list, with this
 * behaviour as the host.
 */
#include "Managed/SecondaryScripts/MouseButtonRelay.h"

#include "Managed/OrvexEngine/Input.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void MouseButtonRelay::Update() {
    // The two checks are independent: a press and release reported in one frame run both lists,
    // press first.
    if (OrvexEngine::Input::GetMouseButtonDown(0)) pressActions->run(this);
    if (OrvexEngine::Input::GetMouseButtonUp(0)) releaseActions->run(this);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::MouseButtonRelay, SecondaryGame::kSecondaryScriptsImage, "", "MouseButtonRelay") {
    c.field(ORVEX_FIELD(Public, pressActions)).field(ORVEX_FIELD(Public, releaseActions))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, Update));
}
