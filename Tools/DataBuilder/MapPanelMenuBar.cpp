// The sector map's menu bar: the top bar with the star counter, the settings button and the three
// layouts of link, service-view and maker buttons; the store and pause buttons at the right edge
// with the upgrade badge and the store hint; and the settings panel that slides down in the bar's
// place, whose switches and close button lie in the object the bar finds by name.
#include "Tools/DataBuilder/MapPanels.h"

#include <initializer_list>
#include <utility>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/SectorMap_MenuBar.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/GameFlowPoints.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/ScreenLayouts.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
namespace Look = MapPanelLook;
using Bar = Game::SectorMap_MenuBar;

constexpr char kTopBar[] = "Bar";
const Vector2f kBarAt(0, 310);
const Vector2f kButtonsAt(560, 170);
const Vector2f kSettingsAt(0, 120);
const Vector2f kSettingsButtonAt(-300, 0);
const Vector2f kPauseAt(0, -110);
const Vector2f kFromAbove(0, 300);
constexpr float kSlideTime = 0.3f;
constexpr float kPopTime = 0.25f;
const Vector2f kButtonSize(210, 64);
const Vector2f kSideButtonSize(140, 90);
// The side buttons slide out past the right edge of the widest screen the layouts serve.
constexpr float kClearance = 10.0f;
const Vector2f kFromRight(kFlowInterfaceHeight * kWidestScreenAspect / 2 - (kButtonsAt.x - kSideButtonSize.x / 2) + kClearance, 0);

// The object's animation of the one clip, for the bar's fields; null when it cannot be made.
ScriptRef<OrvexEngine::Animation> Animated(UIPrefabBuild& ui, GameObject& object, const UIClipRecipe& recipe) {
    AnimationClip* clip = ui.Clip(recipe);
    if (clip == nullptr || !ui.Animate(object, {clip}, false)) return nullptr;
    return SceneBuild::Handle<OrvexEngine::Animation>(*object.QueryComponentExactClassID(kClassAnimation));
}

// Each layout holds its own row of buttons in the bar's middle.
GameObject* AddLayout(UIPrefabBuild& ui, GameObject& parent, GameObject& root, const char* name,
                      std::initializer_list<std::pair<const char*, const char*>> buttons) {
    GameObject* layout = ui.Node(parent, name);
    if (layout == nullptr) return nullptr;
    float x = -float(buttons.size() - 1) * 0.5f * (kButtonSize.x + 16);
    for (const auto& [text, method] : buttons) {
        if (!ui.Button(*layout, method, text, Vector2f(x, 0), kButtonSize, &root, method, 3)) return nullptr;
        x += kButtonSize.x + 16;
    }
    return layout;
}

bool AddTopBar(UIPrefabBuild& ui, GameObject& root, Bar& bar) {
    GameObject* top = ui.Node(root, kTopBar, kBarAt);
    if (top == nullptr || !ui.Panel(*top) || !ui.Sprite(*top, "Backing", Names::kSpritePanelFrame, Vector2f(0, 0), Vector2f(1240, 90), 0)) return false;
    GameObject* stars = ui.Node(*top, "Stars", Vector2f(-500, 0));
    if (stars == nullptr || !ui.Sprite(*stars, "Star", Names::kSpriteStar, Vector2f(-70, 0), Vector2f(56, 56), 2, Look::kGold)) return false;
    bar.earnedStarsLabel = ui.Label(*stars, "Earned", "00", Vector2f(-10, 0), ui.LineHeight(true), 2, true);
    bar.possibleStarsLabel = ui.Label(*stars, "Possible", "0", Vector2f(76, 0), kScreenSmallText, 2);
    bar.extraAnimationA = Animated(ui, *stars, MapPopClip(Names::kMenuExtraClip, kPopTime));
    if (!bar.earnedStarsLabel || !bar.possibleStarsLabel || !bar.extraAnimationA ||
        !ui.Label(*stars, "Slash", "/", Vector2f(38, 0), kScreenSmallText, 2) ||
        !ui.Button(*top, "SettingsButton", "Settings", kSettingsButtonAt, kButtonSize, &root, "HideMenuPanel", 2))
        return false;
    GameObject* layouts = ui.Node(*top, "Layouts", Vector2f(170, 0));
    if (layouts == nullptr) return false;
    bar.extraAnimationB = Animated(ui, *layouts, MapPopClip(Names::kMenuExtraClip, kPopTime));
    GameObject* links = AddLayout(ui, *layouts, root, "LayoutA", {{"News", "OpenLinkA"}, {"Games", "OpenLinkB"}, {"Help", "OpenLinkC"}});
    GameObject* views = AddLayout(ui, *layouts, root, "LayoutB",
                                  {{"Scores", "ShowServiceViewA"}, {"Awards", "ShowServiceViewB"}, {"Friends", "ShowServiceViewC"}});
    GameObject* maker = AddLayout(ui, *layouts, root, "LayoutC", {{"More games", "OpenMakerPage"}});
    if (!bar.extraAnimationB || links == nullptr || views == nullptr || maker == nullptr) return false;
    links->SetActive(false);
    views->SetActive(false);
    bar.layoutA = ObjectHandle(*links);
    bar.layoutB = ObjectHandle(*views);
    bar.layoutC = ObjectHandle(*maker);
    // The root's animation moves the top bar, so that showing the menu activates the whole bar; it
    // shares the settings panel's clip name.
    bar.menuAnimation = Animated(ui, root, MapSlideClip(Names::kMenuSettingsClip, kBarAt, kFromAbove, kSlideTime, kTopBar));
    return bool(bar.menuAnimation);
}

// The store and pause buttons, the badge of the upgrade count on the store button and the hint
// that points at it.
GameObject* AddSideButtons(UIPrefabBuild& ui, GameObject& root, Bar& bar) {
    GameObject* side = ui.Node(root, "Buttons", kButtonsAt);
    if (side == nullptr || !ui.Panel(*side)) return nullptr;
    bar.buttonsAnimation = Animated(ui, *side, MapSlideClip(Names::kMenuButtonsClip, kButtonsAt, kFromRight, kSlideTime));
    GameObject* store = ui.Button(*side, "StoreButton", "Store", Vector2f(0, 0), kSideButtonSize, &root, "OpenStore", 2);
    if (!bar.buttonsAnimation || store == nullptr ||
        !ui.Button(*side, "PauseButton", "Pause", kPauseAt, kSideButtonSize, &root, "RequestPause", 2))
        return nullptr;
    GameObject* badge = ui.Node(*store, "Badge", Vector2f(58, 38));
    if (badge == nullptr || !ui.Sprite(*badge, "Backing", Names::kSpriteDisc, Vector2f(0, 0), Vector2f(48, 48), 4, ColorRGBA32(220, 50, 50, 255)))
        return nullptr;
    bar.counterLabel = ui.Label(*badge, "Count", "0", Vector2f(0, 0), kScreenSmallText, 5);
    bar.badgeAnimation = Animated(ui, *badge, MapPopClip(Names::kMenuBadgeClip, kPopTime));
    bar.counterBadge = ObjectHandle(*badge);
    GameObject* hint = ui.Button(*side, "Hint", "New upgrades!", Vector2f(-250, 0), Vector2f(260, 70), &root, "DismissHint", 6);
    if (!bar.counterLabel || !bar.badgeAnimation || hint == nullptr) return nullptr;
    hint->SetActive(false);
    bar.hint = ObjectHandle(*hint);
    return side;
}

// A switch's looks, one child per state name, over its button.
GameObject* AddSwitchLooks(UIPrefabBuild& ui, GameObject& button, const char* name) {
    // Beside the button, clear of its word.
    GameObject* looks = ui.Node(button, name, Vector2f(155, 0));
    if (looks == nullptr) return nullptr;
    const struct {
        const char* state;
        ColorRGBA32 tint;
    } states[] = {{Names::kSwitchOnState, ColorRGBA32(90, 230, 110, 255)},
                  {Names::kSwitchOffState, ColorRGBA32(150, 150, 150, 255)},
                  {Names::kSwitchRefreshedOnState, ColorRGBA32(60, 170, 80, 255)},
                  {Names::kSwitchRefreshedOffState, ColorRGBA32(100, 100, 100, 255)}};
    for (const auto& state : states) {
        GameObject* look = ui.Node(*looks, state.state);
        if (look == nullptr || !ui.SpriteOn(*look, Names::kSpriteDisc, Vector2f(36, 36), 5, state.tint)) return nullptr;
    }
    return looks;
}

// The settings panel slides down over the bar's place with its switches and done button, which
// lie in the object the bar finds by name: they are hidden until the bar opens the settings, and
// go with the panel whenever the bar puts it away.
const Vector2f kMusicAt(-40, 40);
const Vector2f kSoundAt(-40, -40);
const Vector2f kDoneAt(0, -115);
const Vector2f kSettingsSize(560, 320);
// The panel hides the map while the map still takes taps: a blocker over its whole backing, just
// behind its buttons so that they are met first, keeps a tap beside a button off a planet beneath.
constexpr float kBlockerBehindButtons = 1.0f;

bool AddSettingsBlocker(UIPrefabBuild& ui, GameObject& panel) {
    GameObject* blocker = ui.Node(panel, "Blocker");
    if (blocker == nullptr || ui.Collider(*blocker, kSettingsSize) == nullptr) return false;
    Transform& transform = *blocker->GetTransformPtr();
    const Vector3f at = transform.GetLocalPosition();
    transform.SetLocalPosition(Vector3f(at.x, at.y, at.z + kBlockerBehindButtons));
    return true;
}

bool AddSettings(UIPrefabBuild& ui, GameObject& root, Bar& bar) {
    GameObject* panel = ui.Node(root, "Settings", kSettingsAt);
    if (panel == nullptr || !ui.Panel(*panel) || !ui.Sprite(*panel, "Backing", Names::kSpritePanelFrame, Vector2f(0, 0), kSettingsSize, 0) ||
        !AddSettingsBlocker(ui, *panel) || !ui.Label(*panel, "Title", "Settings", Vector2f(0, 120), ui.LineHeight(true), 2, true) ||
        !Animated(ui, *panel, MapSlideClip(Names::kMenuSettingsClip, kSettingsAt, kFromAbove + kFromAbove, kSlideTime)))
        return false;
    panel->SetActive(false);
    bar.settingsPanel = ObjectHandle(*panel);
    GameObject* buttons = ui.Node(*panel, Names::kMenuSettingsChildren);
    GameObject* music =
        buttons != nullptr ? ui.Button(*buttons, "MusicSwitch", "Music", kMusicAt, Vector2f(240, 70), &root, "ToggleMusic", 3) : nullptr;
    GameObject* sound =
        music != nullptr ? ui.Button(*buttons, "SoundSwitch", "Sound", kSoundAt, Vector2f(240, 70), &root, "ToggleSound", 3) : nullptr;
    GameObject* close =
        sound != nullptr ? ui.Button(*buttons, "CloseButton", "Done", kDoneAt, kButtonSize, &root, "CloseSettings", 3) : nullptr;
    GameObject* musicLooks = music != nullptr ? AddSwitchLooks(ui, *music, "MusicStates") : nullptr;
    GameObject* soundLooks = sound != nullptr ? AddSwitchLooks(ui, *sound, "SoundStates") : nullptr;
    if (close == nullptr || musicLooks == nullptr || soundLooks == nullptr) return false;
    for (GameObject* shown : {music, sound, close}) shown->SetActive(false);
    bar.musicStates = ObjectHandle(*musicLooks);
    bar.soundStates = ObjectHandle(*soundLooks);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

// The store button sits at the origin of the side buttons.
Vector2f MapMenuBarStorePlace() { return ORVEX_FILE_ID::kButtonsAt; }
Vector2f MapMenuBarPausePlace() { return ORVEX_FILE_ID::kButtonsAt + ORVEX_FILE_ID::kPauseAt; }
Vector2f MapMenuBarSettingsPlace() { return ORVEX_FILE_ID::kBarAt + ORVEX_FILE_ID::kSettingsButtonAt; }
Vector2f MapMenuBarMusicPlace() { return ORVEX_FILE_ID::kSettingsAt + ORVEX_FILE_ID::kMusicAt; }
Vector2f MapMenuBarSettingsDonePlace() { return ORVEX_FILE_ID::kSettingsAt + ORVEX_FILE_ID::kDoneAt; }

GameObject* AddMapMenuBar(UIPrefabBuild& ui) {
    using namespace ORVEX_FILE_ID;
    // Each part that shows has its panel, so that the root carries none over the empty middle.
    GameObject* root = ui.Root(Names::kMapMenuBarPrefab, Names::kHudLayer);
    ScriptRef<Bar> bar = root != nullptr ? ui.Scene().AddScript<Bar>(*root) : nullptr;
    if (!bar || !AddTopBar(ui, *root, *bar)) return nullptr;
    GameObject* side = AddSideButtons(ui, *root, *bar);
    return side != nullptr && AddSettings(ui, *root, *bar) ? root : nullptr;
}
