// The head-up display's row of step slots: built to the count the display gives, brought into view
// one slot after another, and a slot taken, from the right, for each timed step that runs.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

class ScriptString;
namespace OrvexEngine { class Component; class GameObject; }

namespace Game {

class UI_Gameplay_StepSlot;

class UI_Gameplay_StepSlotBar final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_StepSlotBar);
public:
    using Slots = System::List<ScriptRef<UI_Gameplay_StepSlot>>;
    using SlotsByName = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<UI_Gameplay_StepSlot>>;

    ScriptRef<OrvexEngine::Component> slotParent;
    ScriptRef<OrvexEngine::GameObject> slotPrefab;
    ScriptRef<Slots> slots;
    ScriptRef<SlotsByName> slotsByName;
    ScriptRef<Slots> busySlots;
    float firstSlotWidth;
    float slotGap;
    float introInterval;
    int32_t requestedCount;
    int32_t slotCount;
    float takenTweenTime;
    OrvexEngine::Color takenColour;
    float slotWidth;

    void ctor();
    void Build(int32_t count);
    void OnStepStarted(const ScriptRef<ScriptString>& name);
    void OnStepEnded(const ScriptRef<ScriptString>& name);
    // Waits until the row has no slots left, looking every few seconds; it changes nothing.
    Enumerator WaitUntilEmpty();

private:
    void OnEnable();
    void OnDisable();
    void SubscribeSteps(bool subscribe);
    Enumerator PipIntroSequence(int32_t start);
};

}  // namespace Game
