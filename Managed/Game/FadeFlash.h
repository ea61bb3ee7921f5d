// A fade from one colour to another that shows once a run: the first instance plays it, every
// later one hides and removes itself at start.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace Game {

class FadeFlash final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FadeFlash);
public:
    OrvexEngine::Color fromColour;
    OrvexEngine::Color toColour;
    float lifetime;
    float holdTime;
    float fadeTime;
    float startTime;
    static inline bool firstTime = true;

    void ctor();

private:
    void Start();
    Enumerator Fade();
    void Tint(OrvexEngine::Color colour);
};

}  // namespace Game
