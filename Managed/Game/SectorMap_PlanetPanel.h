// The briefing panel of a planet on the sector map: the planet's title and open objectives, and
// the loadout of three weapon slots filled from five weapon buttons, with the next slot for sale.
// Its close and play buttons play the closing clips and then announce themselves.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine { class GameObject; }
namespace UIToolkit { class UILabel; class UIWidget; }

namespace Game {

class PlanetDataVO;
class ProgressManager;
class UI_RewardSlot;
class WeaponDataVO;

class SectorMap_PlanetPanel final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SectorMap_PlanetPanel);
public:
    using Str = ScriptRef<ScriptString>;
    using Labels = System::List<ScriptRef<UIToolkit::UILabel>>;
    using Objects = System::List<ScriptRef<OrvexEngine::GameObject>>;
    using Widgets = System::List<ScriptRef<UIToolkit::UIWidget>>;
    using Slots = System::List<ScriptRef<UI_RewardSlot>>;
    using WeaponMap = System::Dictionary<Str, ScriptRef<WeaponDataVO>>;
    using PreviewMap = System::Dictionary<Str, ScriptRef<OrvexEngine::GameObject>>;

    static constexpr int32_t kLoadoutClosed = 0;
    static constexpr int32_t kLoadoutOpen = 1;
    static constexpr int32_t kLoadoutAnimating = 2;

    ScriptRef<UIToolkit::UILabel> nameLabel;
    ScriptRef<UIToolkit::UILabel> scoreLabel;
    // Three pairs in order: an objective's text, then its value.
    ScriptRef<Labels> objectiveLabels;
    ScriptRef<OrvexEngine::GameObject> loadoutAnimator;
    ScriptRef<Objects> sectionAnimators;
    ScriptRef<OrvexEngine::GameObject> objectiveHeader;
    ScriptRef<Slots> slotWidgets;
    ScriptRef<OrvexEngine::GameObject> selectionMarker;
    ScriptRef<Objects> objectiveMarks;
    ScriptRef<Widgets> weaponButtonWidgets;
    ScriptRef<Objects> weaponButtonObjects;

    static inline ScriptRef<SectorMap_PlanetPanel> Instance;
    ScriptRef<Slots> slots;
    ScriptRef<ProgressManager> progress;
    ScriptRef<WeaponMap> weaponsByKey;
    ScriptRef<PreviewMap> weaponPreviews;
    ScriptRef<PlanetDataVO> planetRecord;
    ORVEX_EVENT(Closed, System::Action<>);
    ORVEX_EVENT(PlayRequested, System::Action<>);
    int32_t loadoutState;
    int32_t pendingLoadoutState;
    int32_t selectedSlot;

    void ctor();
    void Start();
    void SetPlanet(const ScriptRef<PlanetDataVO>& record);
    void Refresh();
    void Open();
    void Close();
    void OnCloseButton();
    void OnPlayButton();
    void RaisePlay();
    void OnSlotTapped(int32_t index);
    // A slot button's message: the slot is the one whose object holds the button.
    void OnSlotButton(const ScriptRef<OrvexEngine::GameObject>& button);
    // A weapon button's message: the weapon is the one of the button object that holds it.
    void OnWeaponButton(const ScriptRef<OrvexEngine::GameObject>& button);
    void Equip(int32_t slotIndex, const ScriptRef<WeaponDataVO>& weapon);
    void OnRemoveButton();
    void ToggleLoadout();
    void OnLoadoutAnimationDone();
    void RefreshSlots();
    bool IsNotAnimating();
    bool IsLoadoutOpen();
    bool IsLoadoutClosed();

private:
    void BuildWeaponIndex();
    void OpenLoadout();
    void CloseLoadout();
    void BuySlot(int32_t index);
    void PlayDenied();
    void MoveMarkerTo(int32_t index);
    void ShowTitle();
    void ShowNoPlanet();
    void ShowObjectives();
    ScriptRef<UI_RewardSlot> SlotAt(int32_t index);
    int32_t SlotState(int32_t index);
    void ShowWeaponIn(const ScriptRef<UI_RewardSlot>& slot, const ScriptRef<WeaponDataVO>& weapon);
    void SaveSlotOf(const ScriptRef<WeaponDataVO>& weapon, int32_t slotIndex);
    int32_t CountHeldWeapons();
};

}  // namespace Game
