// The in-level selector of the equipped items: up to three slots filled from the equipped list,
// chosen by their buttons, with the chosen item's name popping on its label.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace OrvexEngine { class GameObject; }
namespace UIToolkit { class UILabel; }

namespace Game {

class UI_Gameplay_ItemSlot;

class UI_Gameplay_ItemSelector final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_ItemSelector);
public:
    ORVEX_STATIC_EVENT(ItemChosen, System::Action<int32_t>);
    ORVEX_STATIC_EVENT(SelectorEvent, System::Action<>);

    ScriptRef<System::List<ScriptRef<UI_Gameplay_ItemSlot>>> itemSlots;
    ScriptRef<OrvexEngine::GameObject> secondSlotCover;
    ScriptRef<OrvexEngine::GameObject> thirdSlotCover;
    ScriptRef<UIToolkit::UILabel> nameLabel;
    OrvexEngine::Vector3 nameBaseScale;
    OrvexEngine::Vector3 namePopScale;
    float namePopTime;
    int32_t chosenIndex;
    OrvexEngine::Color nameFlashColor;
    float nameFadeTime;
    int32_t lastChosenIndex;

    void ctor();
    void Setup();
    void Choose(int32_t index);
    void ChooseFirst();
    void ChooseSecond();
    void ChooseThird();
    void ChooseFourth();
    void ChooseFifth();
    void ApplyChosen();
    void LogChosen();
    void PopName();

private:
    void Awake();
    ScriptRef<UI_Gameplay_ItemSlot> SlotAt(int32_t index);
    void ShowName(const ScriptRef<UI_Gameplay_ItemSlot>& slot);
};

}  // namespace Game
