// The progress manager's notice on a screen without a head-up display: the map and the store show
// its text on their card while they are up, the not-enough-coins notice among them. A tap puts the
// card away, and it goes by itself after a few seconds.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

#include <cstdint>

namespace Game {

class CurrencyNotice final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CurrencyNotice);
public:
    ScriptRef<OrvexEngine::GameObject> card;

    // How long a notice stays up.
    static constexpr float kShownSeconds = 2.5f;

    // Prepares the shortfall notice of the missing amount and raises it.
    static void Show(int32_t missing);
    // Writes the notice's text into the first label under `shown` and shows it.
    static void ShowText(const ScriptRef<OrvexEngine::GameObject>& shown);

    void OnEnable();
    void OnDisable();
    void OnNotice();
    void Close();
};

}  // namespace Game
