// The planet briefing panel: a header with the planet's title and best score, the briefing of
// open objectives, the three loadout slots with their marker and loadout button, the close and
// play buttons, and the weapon picker below that the loadout clip slides in.
#include "Tools/DataBuilder/MapPanels.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/SectorMap_PlanetPanel.h"
#include "Managed/Game/UI_RewardSlot.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/SavedScriptFields.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
namespace Look = MapPanelLook;
using Panel = Game::SectorMap_PlanetPanel;

// Where the sections rest, and how far their opening clips bring them from.
const Vector2f kHeaderAt(0, 262);
const Vector2f kBriefingAt(-280, 40);
const Vector2f kSlotsAt(330, 40);
const Vector2f kPickerAt(0, -200);
const Vector2f kCloseAt(-520, -300);
const Vector2f kPlayAt(520, -300);
const Vector2f kFromAbove(0, 340);
const Vector2f kFromLeft(-700, 0);
const Vector2f kFromRight(700, 0);
const Vector2f kFromBelow(0, -300);
constexpr float kSectionTime = 0.35f;
constexpr float kPopTime = 0.3f;
constexpr float kLoadoutTime = 0.3f;
constexpr float kShakeTime = 0.25f;
constexpr float kSlotSpacing = 150;
constexpr float kWeaponSpacing = 170;
const Vector2f kSlotSize(124, 124);
// A slot puts a weapon's preview one unit along x and y and a thousand towards the camera from its
// holder, at scale one: the holder makes a unit this many pixels, sets the preview's corner offset
// back to the slot's middle, and shrinks depth so that the preview lies halfway between the slot's
// frame and the interface camera (a thousand pixels in front of the panels), not on the camera.
constexpr float kPreviewScale = 55.0f;
constexpr float kPreviewDepthScale = 0.5f;
const Vector2f kButtonSize(200, 70);
const Vector2f kWeaponSize(150, 80);
// The panel shows at less than its full size: its texts take this height to stay legible on the
// smallest screen.
constexpr float kPanelTextHeight = kScreenSmallText;
const Vector2f kObjectiveTextAt(-220, 0);
constexpr int32_t kObjectiveTextWidth = 400;

// A section: a node that plays its opening clip on itself.
GameObject* AddSection(UIPrefabBuild& ui, GameObject& root, const char* name, const Vector2f& at, const UIClipRecipe& clip) {
    GameObject* section = ui.Node(root, name, at);
    AnimationClip* made = ui.Clip(clip);
    return section != nullptr && made != nullptr && ui.Animate(*section, {made}, false) ? section : nullptr;
}

bool AddHeader(UIPrefabBuild& ui, GameObject& root, Panel& panel) {
    GameObject* header = AddSection(ui, root, "Header", kHeaderAt, MapSlideClip(Names::kSectionClipA, kHeaderAt, kFromAbove, kSectionTime));
    if (header == nullptr || !ui.Sprite(*header, "Backing", Names::kSpritePanelFrame, Vector2f(0, 0), Vector2f(760, 120), 0)) return false;
    panel.nameLabel = ui.Label(*header, "Title", "Planet", Vector2f(0, 18), ui.LineHeight(true), 2, true);
    panel.scoreLabel = ui.Label(*header, "Score", Names::kMapScorePrefix, Vector2f(0, -30), kPanelTextHeight, 2);
    panel.sectionAnimators->Add(ObjectHandle(*header));
    return panel.nameLabel && panel.scoreLabel;
}

// The open objectives: a header that pops in when there is one, and three rows of a mark, the
// objective's text and its value.
bool AddBriefing(UIPrefabBuild& ui, GameObject& root, Panel& panel) {
    GameObject* briefing =
        AddSection(ui, root, "Briefing", kBriefingAt, MapSlideClip(Names::kSectionClipA, kBriefingAt, kFromLeft, kSectionTime));
    if (briefing == nullptr || !ui.Sprite(*briefing, "Backing", Names::kSpritePanelFrame, Vector2f(0, 0), Vector2f(600, 300), 0)) return false;
    GameObject* heading = AddSection(ui, *briefing, "ObjectiveHeader", Vector2f(0, 110), MapPopClip(Names::kSectionClipB, kPopTime));
    if (heading == nullptr || !ui.Label(*heading, "Label", "Objectives", Vector2f(0, 0), ui.LineHeight(true), 2, true)) return false;
    panel.objectiveHeader = ObjectHandle(*heading);
    for (int row = 0; row < 3; ++row) {
        const std::string name = "Objective" + std::to_string(row + 1);
        GameObject* line = ui.Node(*briefing, name.c_str(), Vector2f(0, 44 - 72.0f * float(row)));
        GameObject* mark = line != nullptr ? ui.Node(*line, "Mark", Vector2f(-250, 0)) : nullptr;
        if (mark == nullptr || !ui.SpriteOn(*mark, Names::kSpriteStar, Vector2f(40, 40), 2, Look::kGold)) return false;
        // The text starts right of its mark and wraps onto a second line before the value.
        ScriptRef<UIToolkit::UILabel> text = ui.Label(*line, "Text", "", kObjectiveTextAt, kPanelTextHeight, 2);
        ScriptRef<UIToolkit::UILabel> value = ui.Label(*line, "Value", "", Vector2f(240, 0), kPanelTextHeight, 2);
        if (!text || !value || !SetSaved(*text, "pivot", UIToolkit::UIWidget::Pivot::Left) ||
            !SetSaved(*text, "lineWidth", kObjectiveTextWidth) || !SetSaved(*text, "maxLineCount", int32_t(2)))
            return false;
        panel.objectiveMarks->Add(ObjectHandle(*mark));
        panel.objectiveLabels->Add(text);
        panel.objectiveLabels->Add(value);
    }
    panel.sectionAnimators->Add(ObjectHandle(*briefing));
    return true;
}

// A slot's place in its section, the middle one at its centre.
Vector2f SlotOffset(int index) { return Vector2f(kSlotSpacing * float(index - 1), 0); }

// One slot: its frame is the button that reports the tap, and its three looks lie over it: the
// holder of a weapon's preview, the price of the next slot and the lock.
ScriptRef<Game::UI_RewardSlot> AddSlot(UIPrefabBuild& ui, GameObject& slots, GameObject& root, int index) {
    const std::string name = "Slot" + std::to_string(index + 1);
    GameObject* slot = ui.Node(slots, name.c_str(), SlotOffset(index));
    if (slot == nullptr || !ui.Button(*slot, "Button", "", Vector2f(0, 0), kSlotSize, &root, "OnSlotButton", 1)) return nullptr;
    ScriptRef<Game::UI_RewardSlot> look = ui.Scene().AddScript<Game::UI_RewardSlot>(*slot);
    GameObject* held = ui.Node(*slot, "Held");
    GameObject* amount = ui.Node(*slot, "Price");
    GameObject* locked = ui.Node(*slot, "Locked");
    if (!look || held == nullptr || amount == nullptr || locked == nullptr) return nullptr;
    look->amountLabel = ui.Label(*amount, "Amount", "0", Vector2f(0, -22), kPanelTextHeight, 3);
    if (!look->amountLabel || !ui.Sprite(*amount, "Coin", Names::kSpriteDisc, Vector2f(0, 18), Vector2f(40, 40), 3, Look::kGold) ||
        !ui.Sprite(*locked, "Lock", Names::kSpriteWhite, Vector2f(0, 0), Vector2f(60, 60), 3, Look::kDim))
        return nullptr;
    held->GetTransformPtr()->SetLocalPosition(Vector3f(-kPreviewScale, -kPreviewScale, 0));
    held->GetTransformPtr()->SetLocalScale(Vector3f(kPreviewScale, kPreviewScale, kPreviewDepthScale));
    look->emptyObject = ObjectHandle(*held);
    look->amountObject = ObjectHandle(*amount);
    look->lockedObject = ObjectHandle(*locked);
    for (GameObject* shown : {held, amount, locked}) shown->SetActive(false);
    return look;
}

bool AddSlots(UIPrefabBuild& ui, GameObject& root, Panel& panel) {
    GameObject* slots = AddSection(ui, root, "Slots", kSlotsAt, MapSlideClip(Names::kSectionClipA, kSlotsAt, kFromRight, kSectionTime));
    if (slots == nullptr || !ui.Sprite(*slots, "Backing", Names::kSpritePanelFrame, Vector2f(0, 0), Vector2f(500, 300), 0) ||
        !ui.Label(*slots, "Heading", "Loadout", Vector2f(0, 110), ui.LineHeight(true), 2, true) ||
        !ui.Button(*slots, "LoadoutButton", "Weapons", Vector2f(0, -110), kButtonSize, &root, "ToggleLoadout", 2))
        return false;
    for (int index = 0; index < 3; ++index) {
        ScriptRef<Game::UI_RewardSlot> slot = AddSlot(ui, *slots, root, index);
        if (!slot) return false;
        panel.slotWidgets->Add(slot);
    }
    GameObject* marker = ui.Node(*slots, "SelectionMarker", Vector2f(-kSlotSpacing, 0));
    if (marker == nullptr || !ui.SpriteOn(*marker, Names::kSpriteRing, kSlotSize + Vector2f(16, 16), 4, Look::kGold)) return false;
    marker->SetActive(false);
    panel.selectionMarker = ObjectHandle(*marker);
    panel.sectionAnimators->Add(ObjectHandle(*slots));
    return true;
}

bool AddButtonSection(UIPrefabBuild& ui, GameObject& root, Panel& panel, const char* name, const char* text, const Vector2f& at,
                      const char* method) {
    GameObject* section = AddSection(ui, root, name, at, MapPopClip(Names::kSectionClipC, kPopTime));
    if (section == nullptr || !ui.Button(*section, "Button", text, Vector2f(0, 0), kButtonSize, &root, method, 2)) return false;
    panel.sectionAnimators->Add(ObjectHandle(*section));
    return true;
}

// A weapon key's words: a space before each capital after the first letter. The keys are short;
// a longer one is cut.
std::string Words(const char* key) {
    char words[64];
    size_t length = 0;
    for (const char* c = key; *c != '\0' && length + 2 < sizeof(words); ++c) {
        if (c != key && std::isupper(static_cast<unsigned char>(*c))) words[length++] = ' ';
        words[length++] = *c;
    }
    return std::string(words, length);
}

// A weapon's name on its button at the screens' smallest line: a name too long for one line wraps
// its words onto a second.
bool AddWeaponName(UIPrefabBuild& ui, GameObject& button, const char* key) {
    const ScriptRef<UIToolkit::UILabel> label = ui.Label(button, "Label", Words(key).c_str(), Vector2f(0, 0), kScreenSmallText, 7);
    return label && SetSaved(*label, "lineWidth", int32_t(kWeaponSize.x)) && SetSaved(*label, "maxLineCount", int32_t(2));
}

// The weapon picker: one button per weapon key, named by the key, and the remove button. The
// loadout clip slides it up; the refusal clip shakes it.
bool AddPicker(UIPrefabBuild& ui, GameObject& root, Panel& panel) {
    GameObject* picker = ui.Node(root, "Loadout", kPickerAt);
    AnimationClip* loadout = ui.Clip(MapSlideClip(Names::kLoadoutClip, kPickerAt, kFromBelow, kLoadoutTime));
    AnimationClip* refused = ui.Clip(MapShakeClip(Names::kDeniedClip, kPickerAt, kShakeTime));
    if (picker == nullptr || loadout == nullptr || refused == nullptr || !ui.Animate(*picker, {loadout, refused}, false) ||
        !ui.Sprite(*picker, "Backing", Names::kSpritePanelFrame, Vector2f(0, 0), Vector2f(1200, 120), 5))
        return false;
    const char* const keys[] = {Names::kWeaponKeyA, Names::kWeaponKeyB, Names::kWeaponKeyC, Names::kWeaponKeyD, Names::kWeaponKeyE};
    for (int i = 0; i < 5; ++i) {
        const Vector2f at(kWeaponSpacing * float(i - 3), 0);
        GameObject* button = ui.Node(*picker, keys[i], at);
        ScriptRef<UIToolkit::UISprite> frame =
            button != nullptr ? ui.Sprite(*button, "Background", Names::kSpriteButton, Vector2f(0, 0), kWeaponSize, 6) : nullptr;
        if (!frame || !AddWeaponName(ui, *button, keys[i]) ||
            ui.Collider(*button, kWeaponSize) == nullptr || !ui.Message(*button, root, "OnWeaponButton"))
            return false;
        panel.weaponButtonWidgets->Add(frame);
        panel.weaponButtonObjects->Add(ObjectHandle(*button));
    }
    if (!ui.Button(*picker, "RemoveButton", "Remove", Vector2f(kWeaponSpacing * 2.6f, 0), kWeaponSize, &root, "OnRemoveButton", 6))
        return false;
    picker->SetActive(false);
    panel.loadoutAnimator = ObjectHandle(*picker);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

Vector2f MapPlanetPanelPlayPlace() { return ORVEX_FILE_ID::kPlayAt; }
Vector2f MapPlanetPanelSlotPlace(int index) { return ORVEX_FILE_ID::kSlotsAt + ORVEX_FILE_ID::SlotOffset(index); }

GameObject* AddMapPlanetPanel(UIPrefabBuild& ui) {
    using namespace ORVEX_FILE_ID;
    GameObject* root = ui.Root(Names::kMapPlanetPanelPrefab, Names::kHudLayer, false);
    if (root == nullptr || !ui.Panel(*root)) return nullptr;
    ScriptRef<Panel> panel = ui.Scene().AddScript<Panel>(*root);
    if (!panel) return nullptr;
    panel->objectiveLabels = New<Panel::Labels>();
    panel->sectionAnimators = New<Panel::Objects>();
    panel->slotWidgets = New<Panel::Slots>();
    panel->objectiveMarks = New<Panel::Objects>();
    panel->weaponButtonWidgets = New<Panel::Widgets>();
    panel->weaponButtonObjects = New<Panel::Objects>();
    // The sections in the order the panel opens them: the two first, then the slots and buttons.
    const bool built = AddHeader(ui, *root, *panel) && AddBriefing(ui, *root, *panel) && AddSlots(ui, *root, *panel) &&
                       AddButtonSection(ui, *root, *panel, "Close", "Back", kCloseAt, "OnCloseButton") &&
                       AddButtonSection(ui, *root, *panel, "Play", "Play", kPlayAt, "OnPlayButton") && AddPicker(ui, *root, *panel);
    return built ? root : nullptr;
}
