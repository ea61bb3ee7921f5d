/*
 * Builds a one-level inventory scene out of script objects and interface widgets, and works out
 * where its places appear on the screen. BuildInventoryDemo makes the sounds and the interface kit
 * first, then a storage slot as a prefab in the level's shared assets, and last the scene, whose
 * storage refers to that prefab. Failure travels up as null or false, and each step runs only if
 * those before it succeeded. The layout constants feed both the widgets and the two screen point
 * functions, so a change to them moves both together.
 */
#include "Tools/DataBuilder/InventoryDemoScene.h"

#include <vector>

#include "Managed/Game/Demos/InvDragCursor.h"
#include "Managed/Game/Demos/InvEquipmentSet.h"
#include "Managed/Game/Demos/InvEquipmentSlot.h"
#include "Managed/Game/Demos/InvItemDatabase.h"
#include "Managed/Game/Demos/InvItemRecord.h"
#include "Managed/Game/Demos/InvStartingEquipment.h"
#include "Managed/Game/Demos/InvStorage.h"
#include "Managed/Game/Demos/InvStorageSlot.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UIRoot.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/SavedScriptFields.h"
#include "Tools/DataBuilder/SampleAudio.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
namespace Names = Game::Names;

// Each kind of shared asset starts its own range of ids. A kind that outgrows its gap, 100 for the
// scripts or 200 for the kit, would run into the next range.
constexpr int kFirstScriptPathID = kExtraAssetPathID;
constexpr int kFirstKitPathID = kExtraAssetPathID + 100;
constexpr int kFirstClipPathID = kExtraAssetPathID + 300;
constexpr int kFirstPrefabPathID = kExtraAssetPathID + 400;
constexpr int kFirstSoundPathID = kExtraAssetPathID + 500;
constexpr int kLayer = Names::kHudLayer;
// The interface spans the screen's height in this many of its own pixels, so that its widest row,
// the storage's 288, fits inside the width of a 9:16 screen (304 of them) as well as the default
// 320 x 480 one's (360).
constexpr float kInterfaceHeight = 540.0f;
// The camera's view is 2 world units high, so this scale makes 540 interface pixels fill it
// exactly.
constexpr float kInterfaceScale = 2.0f / kInterfaceHeight;
// Sits above the low sixteen bits of a full item id, with the item's id16 below: item 3 of
// database 1 is (1 << 16) | 3 = 65539.
constexpr int32_t kDatabaseId = 1;
constexpr float kSlotSize = 60.0f;
// From one slot's centre to the next; with slots of 60 this leaves a gap of 8. Four columns and
// the padding on both sides make 4 * 68 + 2 * 8 = 288.
constexpr int32_t kSpacing = 68;
constexpr int32_t kPadding = 8;
constexpr int32_t kColumns = 4;
constexpr int32_t kRows = 2;
// The storage's top left corner, and the equipment row's height, in interface pixels from the centre.
const Vector2f kStorageCorner(-float(kPadding + kColumns * kSpacing / 2), 40);
// The centre line of the slots, which therefore reach from 100 to 160 and stay clear of the
// storage's top edge at 40.
constexpr float kEquipmentRow = 130.0f;

struct ItemRecipe {
    const char* name;
    InvEquipSlot slot;
    const char* icon;
    OrvexEngine::Color color;
};

// An item's position here becomes its id16. The starting equipment picks items 0 and 3 by number,
// so reordering the list changes what the hero wears.
const ItemRecipe kItems[] = {
    {"Sun Blade", InvEquipSlot::Weapon, Names::kSpriteStar, OrvexEngine::Color(1.0f, 0.85f, 0.3f, 1)},
    {"Round Shield", InvEquipSlot::Shield, Names::kRemoteBombIconSprite, OrvexEngine::Color(0.8f, 0.3f, 0.3f, 1)},
    {"Leaf Mail", InvEquipSlot::Body, Names::kSpreadIconSprite, OrvexEngine::Color(0.5f, 0.9f, 0.4f, 1)},
    {"Amber Helm", InvEquipSlot::Helmet, Names::kBlasterIconSprite, OrvexEngine::Color(1.0f, 0.6f, 0.2f, 1)},
};
// The equipment row: its slots, left to right.
const InvEquipSlot kRow[] = {InvEquipSlot::Weapon, InvEquipSlot::Shield, InvEquipSlot::Body, InvEquipSlot::Helmet};
constexpr float kRowSpacing = 72.0f;

// What a place plays when an item is picked up, put down, or refused.
struct SlotSounds {
    AudioClip* grab = nullptr;
    AudioClip* place = nullptr;
    AudioClip* error = nullptr;
};

// A clip that could not be made is passed on as null; the caller must check all three before a
// slot uses them, since AddSlot dereferences them.
SlotSounds MakeSlotSounds(BuildObjects& objects) {
    return {MakeToneClip(objects, "Grab", 660.0f, 0.08f), MakeToneClip(objects, "Place", 440.0f, 0.12f),
            MakeToneClip(objects, "Refused", 180.0f, 0.3f)};
}

// Centres a row of exactly four: places 0 to 3 fall at -108, -36, 36 and 108. The 1.5 is half of
// the last index, so it has to follow the length of kRow.
float RowX(int index) { return (float(index) - 1.5f) * kRowSpacing; }

// Turns interface pixels, measured from the centre with y up, into screen pixels from the top left
// with y down. Both axes scale by the height alone, so a wider screen only adds room at the sides.
Vector2f ScreenPoint(const Vector2f& at, const Vector2f& screen) {
    const float pixels = screen.y / kInterfaceHeight;
    return Vector2f(screen.x * 0.5f + at.x * pixels, screen.y * 0.5f - at.y * pixels);
}

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

bool AddDatabase(SceneBuild& scene, const GameUIKit& kit) {
    GameObject* object = scene.AddGameObject("ItemDatabase");
    ScriptRef<InvItemDatabase> database = object != nullptr ? scene.AddScript<InvItemDatabase>(*object) : nullptr;
    if (!database) return false;
    database->databaseId = kDatabaseId;
    int32_t id = 0;
    for (const ItemRecipe& recipe : kItems) {
        ScriptRef<InvItemRecord> record = New<InvItemRecord>();
        record->name = Text(recipe.name);
        // Counts from 0 in the order of kItems, matching the low half of the ids given to the
        // starting equipment.
        record->id16 = id++;
        record->slot = recipe.slot;
        record->iconAtlas = kit.atlas;
        record->iconName = Text(recipe.icon);
        record->color = recipe.color;
        record->minItemLevel = 1;
        record->maxItemLevel = 10;
        database->items->Add(record);
    }
    return true;
}

// A place: its frame, the item's icon on it and a box to touch.
template <class Slot> ScriptRef<Slot> AddSlot(UIPrefabBuild& ui, GameObject& object, const SlotSounds& sounds) {
    // The frame's depth of 1 and the icon's 2 put the item over its frame, and both over the
    // storage's backing at 0.
    ScriptRef<UIToolkit::UISprite> frame = ui.Sprite(object, "Frame", Names::kSpritePanelDark, Vector2f(0, 0), Vector2f(kSlotSize, kSlotSize), 1);
    ScriptRef<UIToolkit::UISprite> icon =
        frame ? ui.Sprite(object, "Icon", Names::kSpriteStar, Vector2f(0, 0), Vector2f(40, 40), 2) : nullptr;
    // The script is added only once both sprites and the collider exist, so one test of `slot`
    // covers every step above.
    ScriptRef<Slot> slot = icon && ui.Collider(object, Vector2f(kSlotSize, kSlotSize)) != nullptr ? ui.Scene().AddScript<Slot>(object) : nullptr;
    if (!slot) return nullptr;
    // Shown once the place holds an item.
    icon->set_enabled(false);
    slot->icon = icon;
    slot->background = frame;
    slot->grabSound = SceneBuild::Handle<OrvexEngine::AudioClip>(*sounds.grab);
    slot->placeSound = SceneBuild::Handle<OrvexEngine::AudioClip>(*sounds.place);
    slot->errorSound = SceneBuild::Handle<OrvexEngine::AudioClip>(*sounds.error);
    return slot;
}

GameObject* AddStorageSlotTemplate(UIPrefabBuild& ui, const SlotSounds& sounds) {
    GameObject* root = ui.Root("StorageSlot", kLayer);
    return root != nullptr && AddSlot<InvStorageSlot>(ui, *root, sounds) ? root : nullptr;
}

Camera* AddInterfaceCamera(SceneBuild& scene, GameObject& root) {
    // A world unit behind the widgets, in the root's scaled space.
    GameObject* object = scene.AddGameObject("InterfaceCamera", Vector3f(0, 0, -1.0f / kInterfaceScale), kLayer, &root);
    Camera* camera = object != nullptr ? scene.AddComponent<Camera>(*object, kClassCamera) : nullptr;
    ScriptRef<UIToolkit::UICamera> events = camera != nullptr ? scene.AddScript<UIToolkit::UICamera>(*object) : nullptr;
    if (!events) return nullptr;
    // The same layer bit goes into the culling mask below, so that the widgets this camera draws
    // are also the ones it sends events to.
    events->receiverLayers.m_Mask = int32_t(1u << kLayer);
    object->SetTag(kMainCameraTag);
    camera->SetOrthographic(true);
    // Half the height of the view, which is where the 2 in kInterfaceScale comes from.
    camera->SetOrthographicSize(1.0f);
    // The drag cursor sits on the camera's own plane (a viewport point at depth 0), so the view
    // reaches behind it.
    camera->SetNear(-1.0f);
    // The camera stands at z = -1 and the widgets at 0, thus at depth 1, well inside the range
    // from -1 to 2.
    camera->SetFar(2.0f);
    camera->SetClearFlags(kClearSolidColor);
    camera->SetBackgroundColor(ColorRGBAf(0.1f, 0.11f, 0.14f, 1));
    camera->SetCullingMask(1u << kLayer);
    return camera;
}

// The camera and the panel hang under one scaled root, while the hero stands outside it. Objects
// are made in chains where a null skips the rest, so the single test after each chain is enough.
bool AddInterface(UIPrefabBuild& ui, GameObject& storageSlot, const SlotSounds& sounds) {
    SceneBuild& scene = ui.Scene();
    GameObject* root = scene.AddGameObject("Interface", Vector3f(0, 0, 0), kLayer);
    ScriptRef<UIToolkit::UIRoot> uiRoot = root != nullptr ? scene.AddScript<UIToolkit::UIRoot>(*root) : nullptr;
    Camera* camera = uiRoot ? AddInterfaceCamera(scene, *root) : nullptr;
    GameObject* panel = camera != nullptr ? ui.Node(*root, "Panel") : nullptr;
    if (panel == nullptr || !ui.Panel(*panel) || !ui.Label(*panel, "Title", "Inventory", Vector2f(0, 200), ui.LineHeight(true), 3, true)) return false;
    uiRoot->scalingStyle = UIToolkit::UIRoot::Scaling::FixedHeight;
    uiRoot->manualHeight = int32_t(kInterfaceHeight);
    // Children give their positions in interface pixels and rely on this scale; the camera's local
    // z of -270 comes out as -1 in the world through it.
    root->GetTransformPtr()->SetLocalScale(Vector3f(kInterfaceScale, kInterfaceScale, kInterfaceScale));

    // Holds no widgets: its equipment set is the one state that all four equipment slots share.
    GameObject* hero = scene.AddGameObject("Hero");
    ScriptRef<InvEquipmentSet> equipment = hero != nullptr ? scene.AddScript<InvEquipmentSet>(*hero) : nullptr;
    ScriptRef<InvStartingEquipment> starting = equipment ? scene.AddScript<InvStartingEquipment>(*hero) : nullptr;
    if (!starting) return false;
    // The weapon and the helmet.
    starting->itemIds = ScriptArrayOf<int32_t>::Create(2);
    (*starting->itemIds)[0] = (kDatabaseId << 16) | 0;
    (*starting->itemIds)[1] = (kDatabaseId << 16) | 3;
    // The loop index is also the place number that InventoryDemoEquipmentPoint takes, so kRow's
    // order has to match the order its callers expect.
    for (int i = 0; i < int(std::size(kRow)); ++i) {
        GameObject* place = ui.Node(*panel, "EquipmentSlot", Vector2f(RowX(i), kEquipmentRow));
        ScriptRef<InvEquipmentSlot> slot = place != nullptr ? AddSlot<InvEquipmentSlot>(ui, *place, sounds) : nullptr;
        if (!slot) return false;
        slot->equipment = equipment;
        slot->slot = kRow[i];
    }

    GameObject* storageObject = ui.Node(*panel, "Storage", kStorageCorner);
    // The node is the storage's top left corner but the sprite is placed by its centre, hence the
    // offset of (144, -76): half of the 288 by 152 grid, to the right and down.
    ScriptRef<UIToolkit::UISprite> backing =
        storageObject != nullptr ? ui.Sprite(*storageObject, "Backing", Names::kSpritePanelFrame,
                                             Vector2f(float(kPadding + kColumns * kSpacing / 2), -float(kPadding + kRows * kSpacing / 2)),
                                             Vector2f(1, 1), 0)
                                 : nullptr;
    ScriptRef<InvStorage> storage = backing ? scene.AddScript<InvStorage>(*storageObject) : nullptr;
    GameObject* cursorObject = storage ? ui.Node(*panel, "DragCursor") : nullptr;
    // Depth 10 lies above every slot and the title, so a carried item is not hidden behind them.
    ScriptRef<UIToolkit::UISprite> cursorSprite =
        cursorObject != nullptr ? ui.SpriteOn(*cursorObject, Names::kSpriteRing, Vector2f(24, 24), 10) : nullptr;
    // A touch screen has no pointer to show between drags: without an atlas the cursor draws
    // nothing until it carries an item, and goes blank again when the item is put down, rather
    // than marking the screen's corner before the first touch and the last touch's place after.
    const bool blank = cursorSprite && SetSavedReference(*cursorSprite, "mAtlas", nullptr) && SetSavedReference(*cursorSprite, "material", nullptr);
    ScriptRef<InvDragCursor> cursor = blank ? scene.AddScript<InvDragCursor>(*cursorObject) : nullptr;
    if (!cursor) return false;
    // The fields are filled in only after the last object is known to exist. The slot template
    // belongs to the prefab build, not to this scene, and is held by handle.
    storage->slotTemplate = ObjectHandle(storageSlot);
    storage->background = backing;
    storage->maxItemCount = kRows * kColumns;
    storage->maxRows = kRows;
    storage->maxColumns = kColumns;
    // Spacing and padding are the values InventoryDemoStoragePoint computes with; setting others
    // here would move the places away from the points it returns.
    storage->spacing = kSpacing;
    storage->padding = kPadding;
    cursor->uiCamera = SceneBuild::Handle<OrvexEngine::Camera>(*camera);
    return true;
}

// The order matters: sounds and kit come before the slots that refer to them, and the slot prefab
// before the scene that refers to it.
bool BuildInventoryDemo(BuildObjects& objects, BuildObjectTable& table) {
    const std::string shared = LevelSharedAssetsFileName(0);
    BuildScripts scripts(objects, table, shared, kFirstScriptPathID);
    GameUIKit kit;
    const SlotSounds sounds = MakeSlotSounds(objects);
    const std::vector<AudioClip*> soundList = {sounds.grab, sounds.place, sounds.error};
    // Has to come before any slot is made, because AddSlot takes references from these pointers.
    for (AudioClip* sound : soundList)
        if (sound == nullptr) return false;
    if (!AddGameUIKit(objects, table, scripts, kFirstKitPathID, kit) || !table.AssignConsecutive(soundList, shared, kFirstSoundPathID) ||
        !AddToLevelPreload(table, {sounds.grab, sounds.place, sounds.error}))
        return false;
    // Given the shared assets file and its own first id, this build writes the prefab there rather
    // than into the level's scene.
    SceneBuild prefabScene(objects, table, scripts, 0, shared, kFirstPrefabPathID);
    UIPrefabBuild prefabs(prefabScene, objects, table, kit, kFirstClipPathID);
    GameObject* storageSlot = AddStorageSlotTemplate(prefabs, sounds);
    // The prefab is completed and added to the level's preload before the scene's build begins. As
    // below, the interface part finishes before the scene it works on.
    if (storageSlot == nullptr || !prefabs.Finish() || !prefabScene.Finish() || !AddToLevelPreload(table, {storageSlot})) return false;
    SceneBuild scene(objects, table, scripts, 0, kExtraScenePathID);
    // The prefab's interface build starts at kFirstClipPathID; beginning 50 further on keeps this
    // one's ids apart as long as the first uses no more than 50.
    UIPrefabBuild ui(scene, objects, table, kit, kFirstClipPathID + 50);
    return AddDatabase(scene, kit) && AddInterface(ui, *storageSlot, sounds) && ui.Finish() && scene.Finish();
}

}}  // namespace ::ORVEX_FILE_ID

// On the default 320 x 480 screen an interface pixel is 480 / 540 = 0.89 screen pixels, so place 0
// at (-108, 130) comes out at about (64, 124).
Vector2f InventoryDemoEquipmentPoint(int place, const Vector2f& screen) {
    return ORVEX_FILE_ID::ScreenPoint(Vector2f(ORVEX_FILE_ID::RowX(place), ORVEX_FILE_ID::kEquipmentRow), screen);
}

// As the storage lays its places out.
Vector2f InventoryDemoStoragePoint(int place, const Vector2f& screen) {
    using namespace ORVEX_FILE_ID;
    // The halves aim at the middle of a cell. Place 5 has column 1.5 and row 1.5, which gives
    // (-34, -70) from the centre and about (130, 302) on the default screen.
    const float column = float(place % kColumns) + 0.5f, row = float(place / kColumns) + 0.5f;
    return ScreenPoint(kStorageCorner + Vector2f(float(kPadding) + column * float(kSpacing), -float(kPadding) - row * float(kSpacing)), screen);
}

// The list holds a single level, so that level is number 0, the index the build above uses for its
// shared assets and scenes.
bool RunInventoryDemoDataFolderBuild(const std::string& folder) {
    const LevelScenes levels = {LevelScenePath(kInventoryDemoScene)};
    return RunLevelsDataFolderBuild(folder, levels,
                                    [](BuildObjects& objects, BuildObjectTable& table) { return ORVEX_FILE_ID::BuildInventoryDemo(objects, table); });
}
