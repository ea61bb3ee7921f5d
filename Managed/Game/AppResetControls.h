// Development buttons: wipe the saved state and quit, add currency, or mark the first run done.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class AppResetControls final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AppResetControls);
public:
    void EraseAndQuit();
    void AddCurrency();
    void MarkFirstRunAndQuit();
};

}  // namespace Game
