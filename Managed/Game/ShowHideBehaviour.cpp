/*
 * Routes the show and hide calls through SetShown, so the active flag is changed in one place.
 * HideQuietly and Hide do the same thing; the logged pair first write a line, even when no object
 * is set.
 */
#include "Managed/Game/ShowHideBehaviour.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ShowHideBehaviour::SetShown(bool shown) {
    // With no object assigned, the call does nothing.
    if (shownObject) shownObject->SetActive(shown);
}

void ShowHideBehaviour::HideQuietly() { SetShown(false); }

void ShowHideBehaviour::HideLogged() {
    LogLine("ShowHideBehaviour: hide");
    SetShown(false);
}

void ShowHideBehaviour::Hide() { SetShown(false); }

void ShowHideBehaviour::ShowLogged() {
    LogLine("ShowHideBehaviour: show");
    SetShown(true);
}

}  // namespace Game

ORVEX_REGISTER(Game::ShowHideBehaviour, Game::kGameImage, "", "ShowHideBehaviour") {
    c.field(ORVEX_FIELD(Public, shownObject))
     .method(ORVEX_METHOD(Public, SetShown), {"shown"}).method(ORVEX_METHOD(Public, HideQuietly))
     .method(ORVEX_METHOD(Public, HideLogged)).method(ORVEX_METHOD(Public, Hide)).method(ORVEX_METHOD(Public, ShowLogged));
}
