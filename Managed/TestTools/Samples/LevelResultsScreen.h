// The end-of-level summary: reads the level's statistics when it starts, computes a score, fades
// in a darkening overlay and then a panel of result rows, and offers a restart button.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class Texture; class Texture2D; }

namespace TestTools::Samples {

class LevelResultsScreen final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LevelResultsScreen);
public:
    // The names of the three kinds counted (C is the sum of two names).
    static constexpr const char* kNameA = "Crystal";
    static constexpr const char* kNameB = "Coin";
    static constexpr const char* kNameC = "Gem";
    static constexpr const char* kNameD = "Relic";

    ScriptRef<OrvexEngine::Texture> panelTexture;
    ScriptRef<OrvexEngine::Texture> titleTexture;
    ScriptRef<OrvexEngine::Texture> restartButtonTexture;
    ScriptRef<OrvexEngine::Texture2D> fadeTexture;
    float startDelay;
    float fadeSpeed;
    float backgroundAlpha;
    float panelAlpha;
    int32_t elapsedSeconds;
    int32_t layerTotal;
    int32_t countA;
    int32_t countB;
    int32_t countC;
    int32_t score;
    bool restarting;

    void ctor();
    Enumerator Start();
    void OnGUI();
    void ComputeScore();
    Enumerator RestartRoutine();
    static void ResultRow(const ScriptRef<ScriptString>& label, const ScriptRef<ScriptString>& value);
};

}  // namespace TestTools::Samples
