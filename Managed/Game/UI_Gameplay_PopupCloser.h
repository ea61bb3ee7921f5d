// A button handler that hides the object it sits on.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class UI_Gameplay_PopupCloser final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_PopupCloser);
public:
    void Close();
};

}  // namespace Game
