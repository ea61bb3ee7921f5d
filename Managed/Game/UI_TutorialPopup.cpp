#include "Managed/Game/UI_TutorialPopup.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

bool UI_TutorialPopup::Show() {
    get_gameObject()->SetActive(true);
    return true;
}

void UI_TutorialPopup::Hide() { get_gameObject()->SetActive(false); }

}  // namespace Game

ORVEX_REGISTER(Game::UI_TutorialPopup, Game::kGameImage, "", "UI_TutorialPopup") {
    c.method(ORVEX_METHOD(Public, Show)).method(ORVEX_METHOD(Public, Hide));
}
