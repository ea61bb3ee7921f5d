// The tutorial popup in its least form: showing it makes its object visible and answers whether it
// is shown, hiding it hides the object. The screens' issue gives it its panel and text.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class UI_TutorialPopup final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_TutorialPopup);
public:
    bool Show();
    void Hide();
};

}  // namespace Game
