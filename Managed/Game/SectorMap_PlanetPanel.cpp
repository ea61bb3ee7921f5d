/*
 * Runs the panel for one planet: its title, its open objectives and a loadout of three weapon
 * slots. Start indexes weapon records and preview objects by id, then lays out the slots from the
 * equipped list. A slot tap sets selectedSlot and slides out the weapon bar; a weapon button then
 * equips into that slot. The bar is closed, sliding or open, and an invoked callback ends each
 * slide, so most loadout actions check loadoutState first. Loadout changes go to the weapon
 * record, ProgressManager and the saved slot keys as well as to the slot on screen.
 */
#include "Managed/Game/SectorMap_PlanetPanel.h"

#include <string>

#include "Managed/Game/AnalyticsManager.h"
#include "Managed/Game/AppManager.h"
#include "Managed/Game/CurrencyNotice.h"
#include "Managed/Game/DeviceProfile.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/ObjectiveDef.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/UI_RewardSlot.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using Game::IsLive;
using Str = ScriptRef<ScriptString>;

// Has to equal ProgressManager::maxSlotCount; RefreshSlots logs an error and lays out nothing when
// they differ.
constexpr int32_t kSlotCount = 3;
// A row uses two entries of objectiveLabels, the text at 2 * row and the value at 2 * row + 1, so
// three rows take entries 0 to 5.
constexpr int32_t kObjectiveRows = 3;
// The first sections play the first clip; the last two the third.
constexpr int32_t kSectionCount = 5;
constexpr int32_t kSectionsWithClipA = 3;
// Open starts sections 0 and 1 before it refreshes the contents and sections 2 to 4 after. It all
// happens in one call, so this sets an order, not a delay.
constexpr int32_t kSectionsOpenedFirst = 2;
constexpr float kUnusableAlpha = 0.25f;
// A fixed wait between the start of the closing clips and the play request; it is not taken from
// the clips' lengths.
constexpr float kPlayDelay = 1.0f;
// A special planet's key: its marker, and the character that numbers it.
constexpr int32_t kSpecialNumberIndex = 3;
// These four are compared with UI_RewardSlot's state, so they have to match the values that class
// uses. SlotState returns -1 for a missing slot, which matches none of them.
constexpr int32_t kPriceState = 0;
constexpr int32_t kEmptyState = 1;
constexpr int32_t kWeaponState = 2;
constexpr int32_t kLockedState = 3;

constexpr char kNoPlanetTitle[] = "Unknown planet";
constexpr char kNoPlanetScore[] = "Best score";
constexpr char kNoPlanetSector[] = "Uncharted";
constexpr char kNoObjectiveValue[] = "none";
constexpr char kEveryObjectiveDone[] = "every objective is done";
constexpr char kPlanetTitlePrefix[] = "Planet ";
constexpr char kSpecialTitlePrefix[] = "Bonus planet ";
constexpr char kFixedPlanetTitle[] = "Home planet";
constexpr char kEquipEventName[] = "Loadout";
constexpr char kEquipEventDetail[] = "Equip";

Str PanelText(const std::string& text) { return ScriptString::FromUtf8(text); }

void PanelSetObjectShown(const ScriptRef<OrvexEngine::GameObject>& object, bool shown) {
    if (IsLive(object)) object->SetActive(shown);
}

// Gives null for a missing list, an index out of range or an item that is not live, so callers
// need one test. An index of -1, which is selectedSlot with nothing chosen, therefore gives null
// as well.
template <class T> ScriptRef<T> PanelItemAt(const ScriptRef<System::List<ScriptRef<T>>>& list, int32_t index) {
    if (!list || index < 0 || index >= list->get_Count()) return nullptr;
    ScriptRef<T> item = list->get_Item(index);
    return IsLive(item) ? item : nullptr;
}

// The object's animation and the clip's state; none when either is missing (logged), so a
// section without its clip skips only its own step.
ScriptRef<OrvexEngine::Animation> PanelClipOwner(const ScriptRef<OrvexEngine::GameObject>& object, const Str& clip) {
    if (!IsLive(object)) return nullptr;
    ScriptRef<OrvexEngine::Animation> animation = object->get_animation();
    if (!IsLive(animation) || !animation->get_Item(clip)) {
        Game::LogWarningLine("Planet panel: " + ToUtf8(object->get_name()) + " has no clip " + ToUtf8(clip));
        return nullptr;
    }
    return animation;
}

void PanelPlayForward(const ScriptRef<OrvexEngine::GameObject>& object, const Str& clip) {
    if (ScriptRef<OrvexEngine::Animation> animation = PanelClipOwner(object, clip)) Game::DeviceProfile::PlayClipForward(animation, clip);
}

void PanelPlayBackward(const ScriptRef<OrvexEngine::GameObject>& object, const Str& clip) {
    if (ScriptRef<OrvexEngine::Animation> animation = PanelClipOwner(object, clip)) Game::DeviceProfile::PlayClipBackward(animation, clip);
}

// A missing clip counts as 0 s. The loadout then still leaves its sliding state, through an Invoke
// with no delay.
float PanelClipLength(const ScriptRef<OrvexEngine::GameObject>& object, const Str& clip) {
    ScriptRef<OrvexEngine::Animation> animation = PanelClipOwner(object, clip);
    return animation ? animation->get_Item(clip)->get_length() : 0.0f;
}

// Index 2 is the last to get the first clip; 3 and 4 get the third. The second clip belongs to the
// objective header and is played separately.
Str PanelSectionClip(int32_t index) {
    return index < kSectionsWithClipA ? Str(Game::Name<Game::Names::kSectionClipA>()) : Str(Game::Name<Game::Names::kSectionClipC>());
}

// Position links a key to its button: entry i goes with weaponButtonObjects and
// weaponButtonWidgets at i. A change of order here has to be made in those two lists too, or a
// button equips another weapon.
const char* const kPanelWeaponKeys[] = {Game::Names::kWeaponKeyA, Game::Names::kWeaponKeyB, Game::Names::kWeaponKeyC,
                                   Game::Names::kWeaponKeyD, Game::Names::kWeaponKeyE};
constexpr int32_t kPanelWeaponButtons = static_cast<int32_t>(std::size(kPanelWeaponKeys));

// A slot holds its reward as a plain object. One that is not a string, or a null on either side,
// compares as different.
bool PanelSameText(const ScriptRef<ScriptObject>& held, const Str& key) {
    ScriptRef<ScriptString> text = as_cast<ScriptString>(held);
    return text && key && text->Equals(static_cast<const ScriptString*>(key.Get()));
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::GameObject;

// Slot 0 is a real slot, so -1 stands for no selection; pendingLoadoutState likewise starts at -1
// until a slide is begun.
void SectorMap_PlanetPanel::ctor() {
    weaponsByKey = New<WeaponMap>();
    weaponPreviews = New<PreviewMap>();
    pendingLoadoutState = -1;
    selectedSlot = -1;
}

// The weapon index has to be built before RefreshSlots, which takes the previews from it; without
// them ShowWeaponIn would clear the slots instead of filling them.
void SectorMap_PlanetPanel::Start() {
    Instance = this;
    Refresh();
    BuildWeaponIndex();
    slots = New<Slots>();
    if (slotWidgets)
        for (const ScriptRef<UI_RewardSlot>& slot : *slotWidgets) slots->Add(slot);
    // Open takes a set progress as the sign that this method has run and that the slots may be
    // refreshed.
    progress = ProgressManager::Instance();
    RefreshSlots();
}

void SectorMap_PlanetPanel::BuildWeaponIndex() {
    ScriptRef<GameDataRegistry::RecordMap> items = GameDataRegistry::Instance()->get_Items();
    // Previews are built once; a later call with some in place returns here. With no item records
    // both maps stay empty, and OpenLoadout then leaves the weapon buttons as they are.
    if (weaponPreviews->get_Count() > 0 || !items) return;
    for (const auto& entry : *items) {
        const ScriptRef<WeaponDataVO> weapon = entry.Value;
        // The record is stored before the preview is loaded, so a weapon whose preview is missing
        // can still be looked up by its button.
        weaponsByKey->set_Item(weapon->id, weapon);
        const Str path = weapon->PreviewPath();
        ScriptRef<GameObject> prefab = as_cast<GameObject>(OrvexEngine::Resources::Load(path));
        if (!IsLive(prefab)) {
            LogWarningLine("Planet panel: no preview at " + ToUtf8(path) + " for " + ToUtf8(weapon->id));
            continue;
        }
        ScriptRef<GameObject> preview = as_cast<GameObject>(OrvexEngine::Object::Instantiate(
            ScriptRef<OrvexEngine::Object>(prefab), OrvexEngine::Vector3::get_zero(), OrvexEngine::Quaternion::get_identity()));
        // A preview sits in a slot of the panel and draws with the panel's camera, which sees the
        // panel's layer alone; the models' own layer would leave every slot looking empty.
        UIToolkit::UITools::SetLayer(preview, get_gameObject()->get_layer());
        // Previews start hidden and wait in the map until ShowWeaponIn hands one to a slot.
        preview->SetActive(false);
        weaponPreviews->set_Item(weapon->id, preview);
    }
}

// A null record makes Refresh fall back to the current planet of PlanetTable.
void SectorMap_PlanetPanel::SetPlanet(const ScriptRef<PlanetDataVO>& record) {
    planetRecord = record;
    Refresh();
}

// Redoes the title and the objectives, not the slots. A planet taken from PlanetTable is kept in
// planetRecord, so later calls stay with it until SetPlanet changes it. UpdateObjectives comes
// first so that ShowObjectives reads the updated list.
void SectorMap_PlanetPanel::Refresh() {
    if (!planetRecord) planetRecord = PlanetTable::get_CurrentPlanet();
    if (!planetRecord) {
        ShowNoPlanet();
        return;
    }
    ShowTitle();
    planetRecord->UpdateObjectives();
    ShowObjectives();
}

// Fills the same label pairs as ShowObjectives: the first row's text says the sector is uncharted,
// the other two are empty, and the value reads "NONE" in all three.
void SectorMap_PlanetPanel::ShowNoPlanet() {
    if (IsLive(nameLabel)) nameLabel->set_text(PanelText(kNoPlanetTitle));
    for (int32_t row = 0; row < kObjectiveRows; ++row) {
        const Str text = row == 0 ? PanelText(kNoPlanetSector) : System::String::get_Empty();
        if (ScriptRef<UIToolkit::UILabel> label = PanelItemAt(objectiveLabels, 2 * row)) label->set_text(text);
        if (ScriptRef<UIToolkit::UILabel> value = PanelItemAt(objectiveLabels, 2 * row + 1))
            value->set_text(System::String::ToUpper(PanelText(kNoObjectiveValue)));
    }
    if (IsLive(scoreLabel)) scoreLabel->set_text(PanelText(kNoPlanetScore));
}

void SectorMap_PlanetPanel::ShowTitle() {
    const Str key = planetRecord->id ? planetRecord->id : Str(System::String::get_Empty());
    const Str fixedKey = AppManager::Instance()->get_PlanetKey();
    std::string title;
    // A null id was turned into an empty key above, so without the test for an empty fixed key a
    // record with no id would match it and be titled as the home planet.
    if (!System::String::IsNullOrEmpty(fixedKey) && key->Equals(static_cast<const ScriptString*>(fixedKey.Get()))) {
        title = kFixedPlanetTitle;
    } else if (System::String::Contains(key, Name<Names::kSpecialPlanetMarker>())) {
        title = kSpecialTitlePrefix;
        // The number is the single character at index 3. A special key whose fourth character is 2
        // gives "Bonus planet 2"; a key of three characters or fewer gives the prefix alone. A
        // plain key "7" takes the last branch and gives "Planet 7".
        if (key->GetLength() > kSpecialNumberIndex)
            title += ToUtf8(System::String::Substring(key, kSpecialNumberIndex, 1));
    } else {
        title = kPlanetTitlePrefix + ToUtf8(key);
    }
    if (IsLive(nameLabel)) nameLabel->set_text(PanelText(title));
}

// Lists the first three objectives that are not completed. If the first of five is done, the
// second, third and fourth fill rows 0 to 2 and the fifth is not shown. Null entries are skipped
// without using up a row.
void SectorMap_PlanetPanel::ShowObjectives() {
    int32_t listed = 0;
    if (planetRecord->objectives)
        for (const ScriptRef<ObjectiveDef>& objective : *planetRecord->objectives) {
            if (listed == kObjectiveRows) break;
            if (!objective || ObjectiveManager::IsCompleted(planetRecord, objective)) continue;
            if (ScriptRef<UIToolkit::UILabel> label = PanelItemAt(objectiveLabels, 2 * listed))
                label->set_text(System::String::ToLower(objective->description ? objective->description : Str(""_s)));
            if (ScriptRef<UIToolkit::UILabel> value = PanelItemAt(objectiveLabels, 2 * listed + 1))
                value->set_text(System::String::ToUpper(System::Int32::ToString(objective->reward)));
            ++listed;
        }
    // Rows past the open objectives are emptied, so that none keeps another planet's text; with
    // none open, the first says so rather than leaving the briefing blank.
    for (int32_t row = listed; row < kObjectiveRows; ++row) {
        const Str text = row == 0 ? PanelText(kEveryObjectiveDone) : System::String::get_Empty();
        if (ScriptRef<UIToolkit::UILabel> label = PanelItemAt(objectiveLabels, 2 * row)) label->set_text(text);
        if (ScriptRef<UIToolkit::UILabel> value = PanelItemAt(objectiveLabels, 2 * row + 1)) value->set_text(System::String::get_Empty());
    }
    // Marks follow the number of listed rows: with two listed, marks 0 and 1 are shown and mark 2
    // is hidden.
    for (int32_t mark = 0; mark < kObjectiveRows; ++mark) PanelSetObjectShown(PanelItemAt(objectiveMarks, mark), listed > mark);
    // Open and Close play the header's clip only while it is active, so this also decides whether
    // that clip runs.
    PanelSetObjectShown(objectiveHeader, listed > 0);
}

void SectorMap_PlanetPanel::Open() {
    // The panel opens with its loadout closed, whatever slide the last showing left running.
    CancelInvoke(Name<Names::kPanelLoadoutDoneMethod>());
    // This has to follow the cancel: a callback still pending would later write
    // pendingLoadoutState over it.
    loadoutState = kLoadoutClosed;
    PanelSetObjectShown(loadoutAnimator, false);
    for (int32_t i = 0; i < kSectionsOpenedFirst; ++i) PanelPlayForward(PanelItemAt(sectionAnimators, i), PanelSectionClip(i));
    Refresh();
    // A slot bought in the store since the panel last showed would still show its price here,
    // refusing the weapons put in it, and the slot after it its lock. A first opening comes before
    // the start, which lays the slots out.
    if (progress) RefreshSlots();
    // Comes after Refresh, which decides whether the header is shown for this planet.
    if (IsLive(objectiveHeader) && objectiveHeader->get_activeSelf()) PanelPlayForward(objectiveHeader, Name<Names::kSectionClipB>());
    for (int32_t i = kSectionsOpenedFirst; i < kSectionCount; ++i) PanelPlayForward(PanelItemAt(sectionAnimators, i), PanelSectionClip(i));
}

// Starts the backward clips and returns without waiting for them. A caller that needs the panel
// out of sight first has to add its own delay, as OnPlayButton does.
void SectorMap_PlanetPanel::Close() {
    if (loadoutState != kLoadoutClosed) CloseLoadout();
    // A loadout still sliding in does not close, but the selection goes all the same.
    selectedSlot = -1;
    PanelSetObjectShown(selectionMarker, false);
    for (int32_t i = 0; i < kSectionCount; ++i) PanelPlayBackward(PanelItemAt(sectionAnimators, i), PanelSectionClip(i));
    if (IsLive(objectiveHeader) && objectiveHeader->get_activeSelf()) PanelPlayBackward(objectiveHeader, Name<Names::kSectionClipB>());
}

// When nothing listens to Closed the panel opens again, so it does not stay shut with nothing to
// take over. RaisePlay does the same for PlayRequested.
void SectorMap_PlanetPanel::OnCloseButton() {
    Close();
    if (Closed) RaiseEvent(Closed);
    else Open();
}

// The request goes out through RaisePlay a second later, which leaves the closing clips time to
// run.
void SectorMap_PlanetPanel::OnPlayButton() {
    Close();
    Invoke(Name<Names::kPanelRaisePlayMethod>(), kPlayDelay);
}

void SectorMap_PlanetPanel::RaisePlay() {
    if (PlayRequested) RaiseEvent(PlayRequested);
    else Open();
}

// Finds the slot by hierarchy: the button's transform has to lie under the slot's. The first match
// is handled as a tap on that index.
void SectorMap_PlanetPanel::OnSlotButton(const ScriptRef<GameObject>& button) {
    for (int32_t i = 0; i < kSlotCount; ++i) {
        ScriptRef<UI_RewardSlot> slot = SlotAt(i);
        if (slot && IsLive(button) && button->get_transform()->IsChildOf(slot->get_transform())) {
            OnSlotTapped(i);
            return;
        }
    }
    LogWarningLine("Planet panel: a slot button outside the slots");
}

// Handles a tap by what the slot is: one not yet owned may be bought, an owned one opens the
// weapon bar or moves the marker. It reads progress, so Start has to have run.
void SectorMap_PlanetPanel::OnSlotTapped(int32_t index) {
    LogLine("Planet panel: slot tapped " + std::to_string(index));
    if (index < 0 || index >= ProgressManager::maxSlotCount) {
        LogErrorLine("Planet panel: no such loadout slot");
        return;
    }
    // With one slot owned, a tap on index 1, which shows the price, tries to buy it, and a tap on
    // the locked index 2 does nothing. This comes before the sliding test, so a slot can be bought
    // while the bar moves.
    if (index >= progress->get_SlotCount()) {
        if (SlotState(index) == kPriceState) BuySlot(index);
        return;
    }
    // While the weapon bar slides a tap does nothing: during its closing it would leave the marker
    // shown on a slot under a closed bar.
    if (loadoutState == kLoadoutAnimating) return;
    // With the bar open, a tap on the selected slot closes it, while a tap on another slot keeps
    // it open and moves the marker there.
    if (loadoutState == kLoadoutOpen) {
        if (selectedSlot == index) CloseLoadout();
        else MoveMarkerTo(index);
    } else {
        OpenLoadout();
        MoveMarkerTo(index);
    }
    selectedSlot = index;
}

// Without a live marker or slot nothing changes, and the marker stays where it was.
void SectorMap_PlanetPanel::MoveMarkerTo(int32_t index) {
    ScriptRef<UI_RewardSlot> slot = SlotAt(index);
    if (!IsLive(selectionMarker) || !slot) return;
    selectionMarker->get_transform()->set_position(slot->get_transform()->get_position());
    selectionMarker->SetActive(true);
}

void SectorMap_PlanetPanel::BuySlot(int32_t index) {
    // Read before the purchase, because after a successful one NextSlotPrice speaks of the
    // following slot, as the price shown further down relies on.
    const int32_t price = progress->NextSlotPrice();
    if (!progress->BuySlot()) {
        // The shortfall is what the player still lacks.
        CurrencyNotice::Show(price - LevelManager::get_Coins());
        return;
    }
    // The bought slot becomes empty and the one after it changes from locked to its price. After
    // the last slot, index 2, SlotAt(3) gives null and no price is shown.
    if (ScriptRef<UI_RewardSlot> slot = SlotAt(index)) slot->Clear();
    if (ScriptRef<UI_RewardSlot> next = SlotAt(index + 1)) next->ShowAmount(LevelManager::ShownPrice(progress->NextSlotPrice()));
    Refresh();
}

void SectorMap_PlanetPanel::OnWeaponButton(const ScriptRef<GameObject>& button) {
    for (int32_t i = 0; i < kPanelWeaponButtons; ++i) {
        ScriptRef<GameObject> owner = PanelItemAt(weaponButtonObjects, i);
        if (!owner || !IsLive(button) || !button->get_transform()->IsChildOf(owner->get_transform())) continue;
        ScriptRef<WeaponDataVO> weapon;
        // A key with no record leaves the weapon null, which Equip answers with the denied clip.
        weaponsByKey->TryGetValue(PanelText(kPanelWeaponKeys[i]), weapon);
        Equip(selectedSlot, weapon);
        return;
    }
    LogWarningLine("Planet panel: a weapon button outside the weapon buttons");
}

// Puts a weapon into a slot, taking out the weapon already there. The event is logged before the
// checks, so refused attempts are logged too, with slot -1 when none was selected.
void SectorMap_PlanetPanel::Equip(int32_t slotIndex, const ScriptRef<WeaponDataVO>& weapon) {
    AnalyticsManager::LogEvent(PanelText(kEquipEventName), PanelText(kEquipEventDetail), System::Int32::ToString(slotIndex));
    ScriptRef<UI_RewardSlot> chosen = SlotAt(slotIndex);
    // No slot chosen, an unbought one, or a weapon that cannot be used.
    if (!chosen || !weapon || chosen->state == kPriceState || chosen->state == kLockedState || weapon->level < 0) {
        PlayDenied();
        return;
    }
    // A weapon can show in one slot at a time, so it is first cleared from wherever it is. Moving
    // A from slot 0 to slot 2, which holds B, empties slot 0 here; B is then unequipped below and
    // A is shown in slot 2. If A is already in the chosen slot, that slot is emptied here and the
    // branch for an old weapon is skipped.
    for (int32_t i = 0; i < kSlotCount; ++i) {
        ScriptRef<UI_RewardSlot> slot = SlotAt(i);
        if (slot && slot->state == kWeaponState && PanelSameText(slot->reward, weapon->id)) slot->Clear();
    }
    // The weapon taken out, the one put in and its slot are saved together: a kill between them
    // left a loadout neither before nor after, the new weapon back in the slot it last held.
    PrefsStore::Batch swap;
    if (chosen->state == kWeaponState) {
        ScriptRef<WeaponDataVO> old;
        if (ScriptRef<ScriptString> oldKey = as_cast<ScriptString>(chosen->reward)) weaponsByKey->TryGetValue(oldKey, old);
        if (old) {
            old->SetEquippedAndSave(false);
            progress->RemoveEquipped(old);
        }
        chosen->Clear();
    }
    if (chosen->state != kEmptyState) return;
    weapon->SetEquippedAndSave(true);
    ShowWeaponIn(chosen, weapon);
    progress->AddEquipped(weapon);
    // RefreshSlots shows entry i of the equipped list in slot i, so the saved slot and the order
    // of that list have to agree.
    SaveSlotOf(weapon, slotIndex);
    // The list keeps the order weapons were equipped in, not the slots they were moved to, and the
    // level and the next showing take its order.
    progress->SortEquipped();
    CloseLoadout();
}

// Decides by the selected slot: an empty one just closes the bar, a missing or unowned one is
// denied, and one with a weapon is emptied unless that is the last weapon shown.
void SectorMap_PlanetPanel::OnRemoveButton() {
    ScriptRef<UI_RewardSlot> slot = SlotAt(selectedSlot);
    if (slot && slot->state == kEmptyState) {
        CloseLoadout();
        return;
    }
    if (!slot || slot->state != kWeaponState) {
        LogWarningLine("Planet panel: no weapon in the selected slot to remove");
        PlayDenied();
        return;
    }
    // Counted before the removal, so 1 means the loadout would end up empty. RefreshSlots equips
    // the default when it finds nothing equipped, so an empty loadout would not last.
    if (CountHeldWeapons() <= 1) {
        LogLine("Planet panel: the last weapon stays equipped");
        PlayDenied();
        return;
    }
    ScriptRef<WeaponDataVO> weapon;
    if (ScriptRef<ScriptString> key = as_cast<ScriptString>(slot->reward)) weaponsByKey->TryGetValue(key, weapon);
    if (weapon) {
        weapon->SetEquippedAndSave(false);
        progress->RemoveEquipped(weapon);
    }
    slot->Clear();
    CloseLoadout();
}

// A call during a slide matches neither state and is ignored. It selects no slot itself, and Equip
// refuses while selectedSlot is -1.
void SectorMap_PlanetPanel::ToggleLoadout() {
    if (loadoutState == kLoadoutClosed) OpenLoadout();
    else if (loadoutState == kLoadoutOpen) CloseLoadout();
}

// Updates the weapon buttons, then starts the slide. The state is sliding until the invoked
// OnLoadoutAnimationDone sets it to open after the clip's length.
void SectorMap_PlanetPanel::OpenLoadout() {
    if (loadoutState == kLoadoutAnimating) return;
    if (weaponsByKey->get_Count() > 0)
        for (int32_t i = 0; i < kPanelWeaponButtons; ++i) {
            ScriptRef<WeaponDataVO> weapon;
            if (!weaponsByKey->TryGetValue(PanelText(kPanelWeaponKeys[i]), weapon)) continue;
            if (ScriptRef<UIToolkit::UIWidget> widget = PanelItemAt(weaponButtonWidgets, i))
                widget->set_alpha(weapon->level < 0 ? kUnusableAlpha : 1.0f);
            // The first button is not hidden here, only dimmed. At level -1 button 0 stays visible
            // at alpha 0.25 while button 3 disappears; at level 0 both are shown at full alpha.
            if (i > 0) PanelSetObjectShown(PanelItemAt(weaponButtonObjects, i), weapon->level >= 0);
        }
    PanelPlayForward(loadoutAnimator, Name<Names::kLoadoutClip>());
    loadoutState = kLoadoutAnimating;
    pendingLoadoutState = kLoadoutOpen;
    Invoke(Name<Names::kPanelLoadoutDoneMethod>(), PanelClipLength(loadoutAnimator, Name<Names::kLoadoutClip>()));
}

// The selection and the marker go at the start of the slide, not at its end, so a weapon button
// pressed while the bar slides back finds no slot selected by this call.
void SectorMap_PlanetPanel::CloseLoadout() {
    if (loadoutState == kLoadoutAnimating) return;
    PanelPlayBackward(loadoutAnimator, Name<Names::kLoadoutClip>());
    loadoutState = kLoadoutAnimating;
    pendingLoadoutState = kLoadoutClosed;
    selectedSlot = -1;
    PanelSetObjectShown(selectionMarker, false);
    Invoke(Name<Names::kPanelLoadoutDoneMethod>(), PanelClipLength(loadoutAnimator, Name<Names::kLoadoutClip>()));
}

// One callback serves both directions: the method that starts the slide leaves the state to end in
// here.
void SectorMap_PlanetPanel::OnLoadoutAnimationDone() { loadoutState = pendingLoadoutState; }

void SectorMap_PlanetPanel::PlayDenied() {
    if (ScriptRef<OrvexEngine::Animation> animation = PanelClipOwner(loadoutAnimator, Name<Names::kDeniedClip>()))
        animation->Play(Name<Names::kDeniedClip>());
}

// Lays out the slots from the left: equipped weapons, then owned empty slots, then one price, then
// locked slots. With one weapon and two owned slots they show weapon, empty, price; with one owned
// slot they show weapon, price, locked. Needs progress and the preview map.
void SectorMap_PlanetPanel::RefreshSlots() {
    if (ProgressManager::maxSlotCount != kSlotCount) {
        LogErrorLine("Planet panel: the loadout has three slots");
        return;
    }
    ScriptRef<ProgressManager::Records> equipped = progress->get_EquippedWeapons();
    if (!equipped || equipped->get_Count() == 0) {
        progress->EquipDefault();
        // The list is read again because the one fetched above was missing or empty before the
        // default was equipped.
        equipped = progress->get_EquippedWeapons();
    }
    const int32_t equippedCount = equipped ? equipped->get_Count() : 0;
    if (equippedCount == 0) LogLine("Planet panel: nothing is equipped");
    const int32_t owned = progress->get_SlotCount();
    // Each weapon has one preview object: a slot that will not show its weapon again lets it go
    // before any is placed, or the slot a preview moved out of would hide it in its new slot.
    for (int32_t i = 0; i < kSlotCount; ++i) {
        ScriptRef<UI_RewardSlot> slot = SlotAt(i);
        if (slot && slot->state == kWeaponState &&
            !(i < equippedCount && PanelSameText(slot->reward, equipped->get_Item(i)->id)))
            slot->Clear();
    }
    bool priceShown = false;
    for (int32_t i = 0; i < kSlotCount; ++i) {
        ScriptRef<UI_RewardSlot> slot = SlotAt(i);
        if (!slot) continue;
        // List position decides the slot here, not the saved slot: weapons last placed in slots 0
        // and 2 show in 0 and 1.
        if (i < equippedCount) {
            // The weapons close up to the left; each is saved in the slot it now shows in, or the
            // next one put behind it would share its slot and a relaunch could swap the two.
            ShowWeaponIn(slot, equipped->get_Item(i));
            SaveSlotOf(equipped->get_Item(i), i);
        } else if (i < owned) {
            slot->Clear();
        } else if (!priceShown) {
            slot->ShowAmount(LevelManager::ShownPrice(progress->NextSlotPrice()));
            priceShown = true;
        } else {
            slot->ShowLocked();
        }
    }
}

// The id stored with the preview is the slot's reward, which Equip and OnRemoveButton read back to
// find the weapon record. Without a live preview the slot is emptied, so it does not keep showing
// the weapon it had.
void SectorMap_PlanetPanel::ShowWeaponIn(const ScriptRef<UI_RewardSlot>& slot, const ScriptRef<WeaponDataVO>& weapon) {
    ScriptRef<GameObject> preview;
    weaponPreviews->TryGetValue(weapon->id, preview);
    if (!IsLive(preview)) {
        LogWarningLine("Planet panel: no preview to show for " + ToUtf8(weapon->id));
        slot->Clear();
        return;
    }
    slot->ShowObject(ScriptRef<ScriptObject>(weapon->id), preview);
}

void SectorMap_PlanetPanel::SaveSlotOf(const ScriptRef<WeaponDataVO>& weapon, int32_t slotIndex) {
    const Str key = ProgressManager::SlotKey(weapon->id);
    // Skips the write when the slot is unchanged, since RefreshSlots calls this for each equipped
    // weapon every time. The HasKey test keeps an absent entry from being taken for a saved slot.
    if (OrvexEngine::PlayerPrefs::HasKey(key) && OrvexEngine::PlayerPrefs::GetInt(key) == slotIndex) return;
    PrefsStore::SetInt(key, slotIndex);
}

ScriptRef<UI_RewardSlot> SectorMap_PlanetPanel::SlotAt(int32_t index) { return PanelItemAt(slots, index); }

int32_t SectorMap_PlanetPanel::SlotState(int32_t index) {
    ScriptRef<UI_RewardSlot> slot = SlotAt(index);
    return slot ? slot->state : -1;
}

// Counts what the slots show, not the equipped list; a missing slot has state -1 and adds nothing.
int32_t SectorMap_PlanetPanel::CountHeldWeapons() {
    int32_t held = 0;
    for (int32_t i = 0; i < kSlotCount; ++i) held += SlotState(i) == kWeaponState;
    return held;
}

// True at rest, whether the bar is open or closed; while it slides, this and the two tests below
// are all false.
bool SectorMap_PlanetPanel::IsNotAnimating() { return loadoutState != kLoadoutAnimating; }
bool SectorMap_PlanetPanel::IsLoadoutOpen() { return loadoutState == kLoadoutOpen; }
bool SectorMap_PlanetPanel::IsLoadoutClosed() { return loadoutState == kLoadoutClosed; }

}  // namespace Game

// RaisePlay and OnLoadoutAnimationDone are run through Invoke by name, so they are registered
// beside the button handlers. Helpers such as BuySlot, OpenLoadout and SlotAt are called directly
// and are not listed.
ORVEX_REGISTER(Game::SectorMap_PlanetPanel, Game::kGameImage, "", "SectorMap_PlanetPanel") {
    c.field(ORVEX_FIELD(Public, nameLabel)).field(ORVEX_FIELD(Public, scoreLabel)).field(ORVEX_FIELD(Public, objectiveLabels))
     .field(ORVEX_FIELD(Public, loadoutAnimator)).field(ORVEX_FIELD(Public, sectionAnimators))
     .field(ORVEX_FIELD(Public, objectiveHeader)).field(ORVEX_FIELD(Public, slotWidgets))
     .field(ORVEX_FIELD(Public, selectionMarker)).field(ORVEX_FIELD(Public, objectiveMarks))
     .field(ORVEX_FIELD(Public, weaponButtonWidgets)).field(ORVEX_FIELD(Public, weaponButtonObjects))
     .field(ORVEX_FIELD(Public, Instance)).field(ORVEX_FIELD(Private, slots)).field(ORVEX_FIELD(Private, progress))
     .field(ORVEX_FIELD(Private, weaponsByKey)).field(ORVEX_FIELD(Private, weaponPreviews))
     .field(ORVEX_FIELD(Private, planetRecord))
     .event(ORVEX_EVENT_OF(Public, Closed)).event(ORVEX_EVENT_OF(Public, PlayRequested))
     .field(ORVEX_FIELD(Private, loadoutState)).field(ORVEX_FIELD(Private, pendingLoadoutState))
     .field(ORVEX_FIELD(Private, selectedSlot))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Public, SetPlanet), {"record"}).method(ORVEX_METHOD(Public, Refresh))
     .method(ORVEX_METHOD(Public, Open)).method(ORVEX_METHOD(Public, Close))
     .method(ORVEX_METHOD(Public, OnCloseButton)).method(ORVEX_METHOD(Public, OnPlayButton))
     .method(ORVEX_METHOD(Public, RaisePlay)).method(ORVEX_METHOD(Public, OnSlotTapped), {"index"})
     .method(ORVEX_METHOD(Public, OnSlotButton), {"button"}).method(ORVEX_METHOD(Public, OnWeaponButton), {"button"})
     .method(ORVEX_METHOD(Public, Equip), {"slotIndex", "weapon"}).method(ORVEX_METHOD(Public, OnRemoveButton))
     .method(ORVEX_METHOD(Public, ToggleLoadout)).method(ORVEX_METHOD(Public, OnLoadoutAnimationDone))
     .method(ORVEX_METHOD(Public, RefreshSlots)).method(ORVEX_METHOD(Public, IsNotAnimating))
     .method(ORVEX_METHOD(Public, IsLoadoutOpen)).method(ORVEX_METHOD(Public, IsLoadoutClosed));
}
