#include "Tools/DataBuilder/StorePanels.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/StoreMenu.h"
#include "Managed/Game/StoreTabBar.h"
#include "Managed/Game/StoreTabButton.h"
#include "Managed/Game/StoreView_Loadout.h"
#include "Managed/Game/StoreView_Panel.h"
#include "Managed/Game/StoreWeaponShowroom.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/GameFlowPoints.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/NoticeCard.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/ScreenLayouts.h"
#include "Tools/DataBuilder/StorePanelLoadout.h"
#include "Tools/DataBuilder/StorePanelLooks.h"
#include "Tools/DataBuilder/StorePanelUpgrades.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using namespace StoreLooks;
using ViewType = Game::StoreMenu::StoreViewType;

constexpr float kScreenWidth = float(kInterfaceLayoutWidth);
constexpr float kOpenTime = 0.3f;
// The display turns in front of the widgets, a weapon model this many pixels a unit.
const Vector3f kDisplayPlace(0, 105, -100);
constexpr float kDisplayModelScale = 80.0f;
const Vector2f kDisplayTouchSize(420, 150);
// The views' panel at rest, and the store's camera in front of the store's root.
const Vector2f kViewsPlace(0, -110);
const Vector3f kCameraPlace(0, 0, -500);
// The camera fits the store's layout whole across the screen of its layout, and the backings fill
// what it shows on the widest screen that files the layout, past the layout's sides.
float CameraHalfHeight(const ScreenLayout& layout) { return float(layout.InterfaceHeight()) / 2.0f; }
float BackingHeight(const ScreenLayout& layout) { return float(layout.InterfaceHeight()); }
Vector2f BackingSize(const ScreenLayout& layout) { return Vector2f(layout.WidestInterfaceWidth(), BackingHeight(layout)); }
// How far the backings lie behind the store's widgets, the host's farthest. Blended panels in one
// plane draw in an order of their shaders, which can put a clipped list (its own shader) under a
// backing; behind it, the backing draws first.
constexpr float kStoreBackingBehind = 10.0f;
constexpr float kHostBackingBehind = 20.0f;
// The layer of the weapon models the display shows: they are the game's own, on the default layer.
constexpr int kModelLayer = 0;
// The top bar and the tabs keep to the top edge, the footer to the bottom edge; each slides in from
// beyond its edge.
const Vector2f kTopBarPlace(0, 310);
// The currency's line, clear of the back button at the largest balance, and its caption this far
// before the line.
const Vector2f kCurrencyPlace(380, 0);
constexpr float kCurrencyHeight = 36;
constexpr float kCaptionGap = 12;
const Vector2f kTabsPlace(0, 220);
const Vector2f kFooterPlace(0, -310);
const Vector2f kTopFrom(0, 460);
const Vector2f kBottomFrom(0, -460);
const Vector2f kAddCurrencyPlace(40, 0);
// Over every other widget of the store, between its tabs and the cards' titles, and in front of
// the display's model there.
constexpr int kNoticeDepth = 60;
const Vector3f kNoticePlace(0, kDisplayPlace.y, kDisplayPlace.z - 150);

// Slides the panel in from `from` to where it rests.
AnimationClip* OpenClip(UIPrefabBuild& ui, const char* name, const Vector2f& from, const Vector2f& rest) {
    return EaseClip(ui, name, "", "m_LocalPosition", Vector3f(from.x, from.y, 0), Vector3f(rest.x, rest.y, 0), kOpenTime);
}

// A backing the screen's size `behind` units farther from the store's camera than its parent.
bool AddBacking(UIPrefabBuild& ui, GameObject& parent, float behind, const ScreenLayout& layout) {
    GameObject* backing = ui.Node(parent, "Backing");
    if (backing == nullptr) return false;
    backing->GetTransformPtr()->SetLocalPosition(Vector3f(0, 0, behind));
    return bool(ui.SpriteOn(*backing, Names::kSpritePanelDark, BackingSize(layout), kBackDepth));
}

// One of the four panels the store slides in as it opens, each by its own clip.
GameObject* AddSlidingPanel(UIPrefabBuild& ui, GameObject& parent, const char* name, const char* clip, const Vector2f& rest,
                            const Vector2f& from, ScriptRef<OrvexEngine::Animation>& animation) {
    GameObject* panel = ui.Node(parent, name, rest);
    AnimationClip* open = panel != nullptr ? OpenClip(ui, clip, from, rest) : nullptr;
    if (open == nullptr || !ui.Animate(*panel, {open}, false)) return nullptr;
    for (int i = 0; i < panel->GetComponentCount(); ++i)
        if (panel->GetComponentClassIDAtIndex(i) == kClassAnimation)
            animation = SceneBuild::Handle<OrvexEngine::Animation>(*panel->GetComponentPtrAtIndex(i));
    return animation ? panel : nullptr;
}

// The title, the currency and the way back to the map.
bool AddTopBar(UIPrefabBuild& ui, GameObject& bar, GameObject& store, Game::StoreMenu& menu) {
    const std::string largest = std::to_string(std::numeric_limits<int32_t>::max());
    const float halfLine = ui.TextWidth(largest.c_str(), kCurrencyHeight, true) / 2;
    const float captionX = std::round(kCurrencyPlace.x - halfLine - kCaptionGap - ui.TextWidth("COINS", kSmallTextHeight) / 2);
    menu.currencyLabel = ui.Label(bar, "Currency", "0", kCurrencyPlace, kCurrencyHeight, kTextDepth, true);
    return ui.Sprite(bar, "Frame", Names::kSpritePanelFrame, Vector2f(0, 0), Vector2f(kScreenWidth, 100), kFrameDepth) &&
           ui.Label(bar, "Title", "STORE", Vector2f(-460, 0), 40, kTextDepth, true) &&
           ui.Label(bar, "CurrencyName", "COINS", Vector2f(captionX, 0), kSmallTextHeight, kTextDepth) && menu.currencyLabel &&
           ui.Button(bar, "Close", "BACK", Vector2f(560, 0), Vector2f(120, 60), &store, "Close", kFrameDepth + 2) != nullptr;
}

// A tab hears the interface camera's click on its collider itself.
ScriptRef<Game::StoreTabButton> AddTab(UIPrefabBuild& ui, GameObject& tabs, const char* name, const char* caption, float x, ViewType view) {
    const Vector2f size(240, 60);
    GameObject* tabObject = ui.Node(tabs, name, Vector2f(x, 0));
    ScriptRef<Game::StoreTabButton> tab = tabObject != nullptr ? ui.Scene().AddScript<Game::StoreTabButton>(*tabObject) : nullptr;
    ScriptRef<UIToolkit::UISprite> on = tab ? ui.Sprite(*tabObject, "On", Names::kSpriteButton, Vector2f(0, 0), size, kFrameDepth, kHighlight) : nullptr;
    ScriptRef<UIToolkit::UISprite> off = on ? ui.Sprite(*tabObject, "Off", Names::kSpriteButton, Vector2f(0, 0), size, kFrameDepth, kLocked) : nullptr;
    if (!off || !ui.Label(*tabObject, "Caption", caption, Vector2f(0, 0), kSmallTextHeight, kTextDepth, true) ||
        ui.Collider(*tabObject, size) == nullptr)
        return nullptr;
    tab->caption = ScriptString::FromUtf8(caption);
    tab->onObject = on->get_gameObject();
    tab->offObject = off->get_gameObject();
    tab->view = view;
    return tab;
}

// The three tabs, in view order, on the store's tab bar.
float TabX(int view) { return float(view - 1) * 260.0f; }

bool AddTabs(UIPrefabBuild& ui, GameObject& tabs, Game::StoreTabBar& bar) {
    bar.tabs = ScriptArrayOf<ScriptRef<Game::StoreTabButton>>::Create(3);
    const char* captions[] = {"UPGRADES", "SHOWROOM", "LOADOUT"};
    for (int32_t i = 0; i < 3; ++i) {
        ScriptRef<Game::StoreTabButton> tab = AddTab(ui, tabs, captions[i], captions[i], TabX(i), ViewType(i));
        if (!tab) return false;
        bar.tabs->Set(i, tab);
    }
    return true;
}

// The upgrade list, the showroom's view over the display, and the loadout: each tab shows its own.
bool AddViews(UIPrefabBuild& ui, GameObject& views, int layer, Game::StoreMenu& menu) {
    GameObject* upgrades = AddStoreUpgradeView(ui, views, layer);
    GameObject* showroom = upgrades != nullptr ? ui.Node(views, "Showroom") : nullptr;
    ScriptRef<Game::StoreView_Loadout> loadout = showroom != nullptr ? AddStoreLoadoutView(ui, views, layer) : nullptr;
    if (!loadout || !ui.Label(*showroom, "Hint", "DRAG THE WEAPON TO TURN IT", Vector2f(0, -20), kSmallTextHeight, kTextDepth)) return false;
    menu.viewPanels = ScriptArrayOf<ScriptRef<Game::StoreView>>::Create(3);
    menu.viewPanels->Set(0, ui.Scene().AddScript<Game::StoreView_Panel>(*upgrades));
    menu.viewPanels->Set(1, ui.Scene().AddScript<Game::StoreView_Panel>(*showroom));
    menu.viewPanels->Set(2, loadout);
    return menu.viewPanels->Get(0) && menu.viewPanels->Get(1);
}

// The ways out of the store and the debug field that adds currency.
bool AddFooter(UIPrefabBuild& ui, GameObject& footer, GameObject& store, Game::StoreMenu& menu) {
    menu.debugAmountLabel = ui.Label(footer, "DebugAmount", "500", Vector2f(-70, 0), kSmallTextHeight, kTextDepth);
    return ui.Sprite(footer, "Frame", Names::kSpritePanelFrame, Vector2f(0, 0), Vector2f(kScreenWidth, 90), kFrameDepth) && menu.debugAmountLabel &&
           ui.Button(footer, "AddCurrency", "ADD", kAddCurrencyPlace, Vector2f(100, 56), &store, "AddDebugCurrency", kFrameDepth + 2) &&
           ui.Button(footer, "MainMenu", "MENU", Vector2f(-520, 0), Vector2f(180, 60), &store, "ReturnToMainScene", kFrameDepth + 2) &&
           ui.Button(footer, "Play", "PLAY", Vector2f(520, 0), Vector2f(180, 60), &store, "ReturnToLevelScene", kFrameDepth + 2);
}

// The turning display holds the showroom's models; a drag that starts on its touch area turns it.
bool AddDisplay(UIPrefabBuild& ui, GameObject& root, Game::StoreMenu& menu) {
    GameObject* display = ui.Node(root, "Display");
    GameObject* anchor = display != nullptr ? ui.Node(*display, "ModelAnchor") : nullptr;
    GameObject* touch = anchor != nullptr ? ui.Node(root, "DisplayTouch", Vector2f(kDisplayPlace.x, kDisplayPlace.y)) : nullptr;
    ScriptRef<Game::StoreWeaponShowroom> showroom = touch != nullptr ? ui.Scene().AddScript<Game::StoreWeaponShowroom>(*display) : nullptr;
    if (!showroom || ui.Collider(*touch, kDisplayTouchSize) == nullptr ||
        !ui.Sprite(*touch, "Stage", Names::kSpriteRing, Vector2f(0, -60), Vector2f(300, 40), kFrameDepth, kLocked))
        return false;
    display->GetTransformPtr()->SetLocalPosition(kDisplayPlace);
    anchor->GetTransformPtr()->SetLocalScale(Vector3f(kDisplayModelScale, kDisplayModelScale, kDisplayModelScale));
    showroom->modelAnchor = TransformHandle(*anchor);
    // The showroom refreshes its stage after a purchase; the models' anchor stays up, so the new model
    // under it shows from its first frame.
    showroom->refreshTarget = TransformHandle(*touch);
    menu.display = TransformHandle(*display);
    menu.displayCollider = ObjectHandle(*touch);
    return true;
}

// The store's own camera draws its layer and the display's models over the map, casts the rays of
// the display's drags and hears the touches on the store's widgets. It lives under the root, so while the store is hidden
// it is no event camera that could pick the map's interface.
bool AddStoreCamera(UIPrefabBuild& ui, GameObject& root, int layer, const ScreenLayout& layout, Game::StoreMenu& menu) {
    GameObject* cameraObject = ui.Node(root, "StoreCamera");
    Camera* camera = cameraObject != nullptr ? ui.Scene().AddComponent<Camera>(*cameraObject, kClassCamera) : nullptr;
    ScriptRef<UIToolkit::UICamera> touches = camera != nullptr ? ui.Scene().AddScript<UIToolkit::UICamera>(*cameraObject) : nullptr;
    if (!touches) return false;
    touches->receiverLayers.m_Mask = int32_t(1u << layer);
    cameraObject->GetTransformPtr()->SetLocalPosition(kCameraPlace);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(CameraHalfHeight(layout));
    camera->SetNear(1);
    camera->SetFar(1000);
    camera->SetDepth(10);
    camera->SetClearFlags(kClearDepthOnly);
    camera->SetCullingMask((1u << layer) | (1u << kModelLayer));
    menu.storeCamera = SceneBuild::Handle<OrvexEngine::Camera>(*camera);
    return true;
}

GameObject* AddStorePrefab(UIPrefabBuild& ui, int layer, const ScreenLayout& layout) {
    GameObject* store = ui.Root(Names::kMapStorePrefab, layer);
    ScriptRef<Game::StoreMenu> menu = store != nullptr ? ui.Scene().AddScript<Game::StoreMenu>(*store) : nullptr;
    ScriptRef<Game::StoreTabBar> bar = menu ? ui.Scene().AddScript<Game::StoreTabBar>(*store) : nullptr;
    GameObject* root = bar && ui.Scene().AddScript<Game::SceneChanger>(*store) ? ui.Node(*store, "Root") : nullptr;
    if (root == nullptr || !ui.Panel(*root) || !AddBacking(ui, *root, kStoreBackingBehind, layout)) return nullptr;
    menu->root = ObjectHandle(*root);
    menu->animatedPanels = ScriptArrayOf<ScriptRef<OrvexEngine::Animation>>::Create(Game::StoreMenu::kAnimatedPanelCount);
    ScriptRef<OrvexEngine::Animation> animations[Game::StoreMenu::kAnimatedPanelCount];
    const float edge = layout.InterfaceExtraHalfHeight();
    const Vector2f topFrom = AtScreenEdge(kTopFrom, ScreenEdge::Top, edge), bottomFrom = AtScreenEdge(kBottomFrom, ScreenEdge::Bottom, edge);
    GameObject* top = AddSlidingPanel(ui, *root, "TopBar", Names::kStorePanelClip0, AtScreenEdge(kTopBarPlace, ScreenEdge::Top, edge), topFrom,
                                      animations[0]);
    GameObject* tabs = top != nullptr ? AddSlidingPanel(ui, *root, "Tabs", Names::kStorePanelClip1, AtScreenEdge(kTabsPlace, ScreenEdge::Top, edge),
                                                        topFrom, animations[1])
                                      : nullptr;
    GameObject* views =
        tabs != nullptr ? AddSlidingPanel(ui, *root, "Views", Names::kStorePanelClip2, kViewsPlace, {-kScreenWidth, kViewsPlace.y}, animations[2]) : nullptr;
    GameObject* footer =
        views != nullptr ? AddSlidingPanel(ui, *root, "Footer", Names::kStorePanelClip3, AtScreenEdge(kFooterPlace, ScreenEdge::Bottom, edge),
                                           bottomFrom, animations[3])
                        : nullptr;
    if (footer == nullptr || !AddTopBar(ui, *top, *store, *menu) || !AddTabs(ui, *tabs, *bar) || !AddViews(ui, *views, layer, *menu) ||
        !AddFooter(ui, *footer, *store, *menu) || !AddDisplay(ui, *root, *menu) || !AddStoreCamera(ui, *root, layer, layout, *menu) ||
        AddNoticeCard(ui, *root, kNoticeDepth, kNoticePlace) == nullptr)
        return nullptr;
    for (int32_t i = 0; i < Game::StoreMenu::kAnimatedPanelCount; ++i) menu->animatedPanels->Set(i, animations[i]);
    return store;
}

// The sector map's backdrop behind the store, the store's host: it opens with the store.
GameObject* AddBackdropPrefab(UIPrefabBuild& ui, int layer, const ScreenLayout& layout) {
    GameObject* backdrop = ui.Root(Names::kMapStoreBackdropPrefab, layer);
    AnimationClip* open = backdrop != nullptr ? EaseClip(ui, Names::kStoreHostClip, "Backing", "m_LocalScale", Vector3f(BackingSize(layout).x, 0, 1),
                                                         Vector3f(BackingSize(layout).x, BackingSize(layout).y, 1), kOpenTime)
                                              : nullptr;
    if (open == nullptr || !ui.Panel(*backdrop) || !ui.Animate(*backdrop, {open}, false) ||
        !AddBacking(ui, *backdrop, kHostBackingBehind, layout))
        return nullptr;
    return backdrop;
}

// Where a point of the store's root lands on the flow's screen through the store's camera.
FlowPoint StoreFlowPoint(const Vector2f& place) {
    const float halfHeight = CameraHalfHeight(FlowScreenLayout());
    const float halfWidth = halfHeight * float(kFlowScreenWidth) / float(kFlowScreenHeight);
    return FlowPointOfViewport(0.5f + (place.x - kCameraPlace.x) / (2 * halfWidth), 0.5f + (place.y - kCameraPlace.y) / (2 * halfHeight));
}

}}  // namespace ::ORVEX_FILE_ID

FlowPoint StoreEntryPoint() { return ORVEX_FILE_ID::StoreFlowPoint(ORVEX_FILE_ID::kViewsPlace); }

FlowPoint StoreAddCurrencyPoint() { return ORVEX_FILE_ID::StoreFlowPoint(ORVEX_FILE_ID::kFooterPlace + ORVEX_FILE_ID::kAddCurrencyPlace); }

FlowPoint StoreCurrencyPoint() { return ORVEX_FILE_ID::StoreFlowPoint(ORVEX_FILE_ID::kTopBarPlace + ORVEX_FILE_ID::kCurrencyPlace); }

FlowPoint StoreDisplayPoint() { return ORVEX_FILE_ID::StoreFlowPoint(Vector2f(ORVEX_FILE_ID::kDisplayPlace.x, ORVEX_FILE_ID::kDisplayPlace.y)); }

FlowPoint StoreNoticePoint() {
    using namespace ORVEX_FILE_ID;
    return StoreFlowPoint(Vector2f(kNoticePlace.x - 250, kNoticePlace.y + 30));
}

FlowPoint StoreTabPoint(int view) {
    return ORVEX_FILE_ID::StoreFlowPoint(ORVEX_FILE_ID::kTabsPlace + Vector2f(ORVEX_FILE_ID::TabX(view), 0));
}

FlowPoint StoreEntryNamePoint() {
    return ORVEX_FILE_ID::StoreFlowPoint(ORVEX_FILE_ID::kViewsPlace + kStoreEntryNamePlace * kStoreSelectedEntryScale);
}

FlowPoint StoreLoadoutModelPoint(int slot, int slots) {
    return ORVEX_FILE_ID::StoreFlowPoint(ORVEX_FILE_ID::kViewsPlace + StoreLoadoutModelPlace(slot, slots));
}

FlowPoint StoreLoadoutSlotFramePoint(int slot, int slots) {
    return ORVEX_FILE_ID::StoreFlowPoint(ORVEX_FILE_ID::kViewsPlace + StoreLoadoutSlotFramePlace(slot, slots));
}

FlowPoint StoreBuyPoint() { return ORVEX_FILE_ID::StoreFlowPoint(ORVEX_FILE_ID::kViewsPlace + kStoreBuyButtonPlace * kStoreSelectedEntryScale); }

bool AddStorePanels(UIPrefabBuild& ui, const BuildObjectTable& table, const ScreenLayout& layout) {
    using namespace ORVEX_FILE_ID;
    GameObject* store = AddStorePrefab(ui, Names::kHudLayer, layout);
    GameObject* backdrop = store != nullptr ? AddBackdropPrefab(ui, Names::kHudLayer, layout) : nullptr;
    return backdrop != nullptr && AddLayoutResource(table, layout, Names::kMapStorePrefab, *store) &&
           AddLayoutResource(table, layout, Names::kMapStoreBackdropPrefab, *backdrop);
}
