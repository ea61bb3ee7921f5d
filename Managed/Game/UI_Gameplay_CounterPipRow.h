// A row of pips for the progress manager's counter, brought into view one after another; each
// pip the counter falls below plays its lose clip. Cycles can sweep the row and repeat.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class Component; class GameObject; }

namespace Game {

class UI_Gameplay_CounterPip;

class UI_Gameplay_CounterPipRow final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_CounterPipRow);
public:
    using Pips = System::List<ScriptRef<UI_Gameplay_CounterPip>>;

    ScriptRef<OrvexEngine::Component> pipParent;
    ScriptRef<OrvexEngine::GameObject> pipPrefab;
    ScriptRef<Pips> pips;
    float pipWidth;
    float pipSpacing;
    float introStep;
    int32_t pipCount;
    int32_t litCount;
    float startDelay;
    bool sweepEnabled;
    bool repeatEnabled;
    float repeatInterval;
    float sweepStep;

    void ctor();
    void Build(int32_t count);
    void BuildDefault();
    void AddPipAt(int32_t index);
    void AddPip();
    void IncrementLit();
    void OnCounterChanged(int32_t count);
    void CycleAll();
    Enumerator CountDownDemo();

private:
    void Start();
    void OnEnable();
    void OnDisable();
    void StartIntros(int32_t start);
    Enumerator PipIntroSequence(int32_t start);
};

}  // namespace Game
