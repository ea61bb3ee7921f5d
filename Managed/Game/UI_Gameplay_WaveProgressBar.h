// The level's progress bar: fills with the share of the announced waves' enemies that have left
// play, closing in on each new share over a short fill; it can also place evenly spaced markers.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class Component; }
namespace UIToolkit { class UISlider; }

namespace Game {

class EnemyBehavior;
class MinorWaveList;

class UI_Gameplay_WaveProgressBar final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_WaveProgressBar);
public:
    using Waves = System::List<ScriptRef<MinorWaveList>>;

    ScriptRef<OrvexEngine::Component> markerPrefab;
    ScriptRef<UIToolkit::UISlider> slider;
    int32_t finishedEnemies;
    int32_t totalEnemies;
    int32_t waveCount;
    float shownFraction;
    float targetFraction;
    float fillTime;

    void ctor();
    void OnWavesAnnounced(const ScriptRef<Waves>& waves);
    void OnEnemyFinished(const ScriptRef<EnemyBehavior>& enemy);
    void BuildMarkers(int32_t total, int32_t count);
    Enumerator DemoSequence();

private:
    void Awake();
    void OnEnable();
    void OnDisable();
    void Subscribe(bool subscribe);
    Enumerator FillTo(float duration);
};

}  // namespace Game
