#include "Tools/DataBuilder/BattleHud.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>
#include <vector>

#include "Managed/Game/EnemyIndicatorManager.h"
#include "Managed/Game/EnemyRewardPopupSpawner.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/UI_Gameplay_CounterPipRow.h"
#include "Managed/Game/UI_Gameplay_ItemSelector.h"
#include "Managed/Game/UI_Gameplay_ItemSlot.h"
#include "Managed/Game/UI_Gameplay_ObjectiveToast.h"
#include "Managed/Game/UI_Gameplay_Radar.h"
#include "Managed/Game/UI_Gameplay_ResultsScreen.h"
#include "Managed/Game/UI_Gameplay_StepSlotBar.h"
#include "Managed/Game/UI_Gameplay_UnitStatusRow.h"
#include "Managed/Game/UI_Gameplay_WaveProgressBar.h"
#include "Managed/Game/VYRN_Gameplay_UIRequest.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIAnchor.h"
#include "Managed/UIToolkit/UIButtonMessage.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIRoot.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/GameFlowPoints.h"
#include "Tools/DataBuilder/GameHudLevelComplete.h"
#include "Tools/DataBuilder/GameHudPanels.h"
#include "Tools/DataBuilder/GameHudPauseMenu.h"
#include "Tools/DataBuilder/GameScreens.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/HudWidgetItems.h"
#include "Tools/DataBuilder/HudWidgetLooks.h"
#include "Tools/DataBuilder/HudWidgetProgress.h"
#include "Tools/DataBuilder/HudWidgetNotices.h"
#include "Tools/DataBuilder/HudWidgets.h"
#include "Tools/DataBuilder/SavedScriptFields.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using OrvexEngine::Color;

// Far from the planet, so that its camera's picks meet nothing of the battle.
const Vector3f kHudPlace(0.0f, -1000.0f, 0.0f);
// The display's clips follow the widget prefabs' in the group's range.
constexpr int kHudClipPathID = kHudWidgetsPathID + kScreenGroupClipOffset + 100;
// The further battle levels' clips, a hundred IDs each, past the screens' groups.
constexpr int kFurtherHudClipPathID = kSectorMapClipPathID + 1000;
constexpr int kHudClipRange = 100;
int HudClipPathID(int level) { return level == 0 ? kHudClipPathID : kFurtherHudClipPathID + (level - 1) * kHudClipRange; }
// The camera shows the screen's height in units, so units are points, from the centre.
// Widgets with colliders lie clear of the scripted touches on the fire area and the turn targets.
struct HudLayout {
    Vector2f screen;
    Vector2f fireArea, fireAreaSize;
    Vector2f turnLeft, turnRight, mode;
    Vector2f waveBar, pipRow, radar, toast, itemColumn, stepBar, unitRow;
    float edgeX;
};
const Vector3f kTurnTargetSize(80, 80, 1);
// Upright, the turn targets and the mode button make a row along the bottom, under the fire area;
// the step bar and the unit row lie above that row.
const HudLayout kUprightLayout = {{float(kFlowDeviceWidth), float(kFlowDeviceHeight)}, {0, 40}, {320, 400}, {-120, -200}, {120, -200}, {0, -200},
                                  {0, 222}, {-130, 200}, {110, 170}, {0, 10}, {-136, 150}, {-140, -132}, {100, -132}, 152};
// Landscape, the turn targets take the bottom corners with the mode button between them, and the
// step bar and the unit row fill the row's gaps.
const HudLayout kLandscapeLayout = {{float(kFlowScreenWidth), float(kFlowScreenHeight)}, {0, 40}, {480, 240}, {-200, -120}, {200, -120}, {0, -120},
                                    {0, 142}, {-210, 120}, {190, 90}, {0, 10}, {-216, 70}, {-150, -120}, {100, -120}, 232};
const HudLayout& LayoutFor(HudScreen screen) { return screen == HudScreen::kLandscape ? kLandscapeLayout : kUprightLayout; }
// A blip added to the display comes at unit scale: the display's scale is a plain blip's size, and
// a tagged blip's frames are as many pixels as its size over the display's scale.
constexpr float kRadarSize = 76.0f;
constexpr float kRadarDisplayScale = 5.0f;
// Enemies fly up to about 70 units from the planet's centre; their blips stay on the radar.
constexpr float kRadarBlipScale = 0.5f / kRadarDisplayScale;
const Vector2f kWaveBarSize(200, 8);
// The pause button: at the wave bar's right end, clear of the radar below it.
const Vector2f kPauseButtonSize(40, 28);
Vector2f PauseButtonPlace(const HudLayout& layout) { return {layout.waveBar.x + kWaveBarSize.x / 2 + 30, layout.waveBar.y}; }
constexpr float kItemSlotStep = 46.0f;
// Item slot `slot`'s place in the item column, from the top.
Vector2f ItemSlotOffset(int slot) { return {0, -kItemSlotStep * float(slot)}; }
// A capital of the display's own texts is 8 pixels high: a point a unit, at the kit's proportions.
constexpr float kItemNameHeight = 14.0f;
constexpr float kUnitIconGap = 2.0f;
// Slot buttons lie nearer the camera than the fire area, so that their picks find them first.
constexpr float kButtonDepth = -2.0f;
// The panels the display builds from the screens' prefabs are laid out for an interface of
// 1136x640 pixels: their root fits it whole on the screen, nearer the camera than every touch
// target, so that an open panel's buttons take the taps on it.
const Vector2f kPanelInterface(1136, 640);
constexpr float kPanelDepth = -5.0f;
float PanelScale(const HudLayout& layout) {
    return std::min(layout.screen.x / kPanelInterface.x, layout.screen.y / kPanelInterface.y);
}
constexpr int kIndicatorPreload = 6;
constexpr int kScorePreload = 4;
const Color kTakenColour(1.0f, 0.3f, 0.35f, 1.0f);
const Color kNameFlashColour(1.0f, 0.85f, 0.3f, 1.0f);

Transform& TransformOf(GameObject& object) { return *object.GetTransformPtr(); }

void Lift(GameObject& object, float z) {
    const Vector3f at = TransformOf(object).GetLocalPosition();
    TransformOf(object).SetLocalPosition(Vector3f(at.x, at.y, z));
}

template <class T> ScriptRef<T> AddOn(UIPrefabBuild& build, GameObject* object) {
    return object != nullptr ? build.Scene().AddScript<T>(*object) : nullptr;
}

// A touch target of the HUD: a box on the HUD's layer that the HUD camera's picks find.
GameObject* AddTouchTarget(SceneBuild& scene, GameObject& hud, const char* name, const Vector3f& position, const Vector3f& size) {
    GameObject* object = scene.AddGameObject(name, position, Names::kHudLayer, &hud);
    BoxCollider* box = object != nullptr ? scene.AddComponent<BoxCollider>(*object, kClassBoxCollider) : nullptr;
    if (box == nullptr) return nullptr;
    box->SetSize(size);
    return object;
}
// The results screen each outcome runs: a card of value and caption lines over the battle, and
// the request button it presses at its end, which puts the display back to play. The card grows
// open from nothing and shrinks away again, so it is out of sight until the first outcome and
// after each. It lies behind the panels: the level-complete panel covers it at the level's end.
constexpr float kResultsOpenTime = 0.25f;
constexpr float kResultsCloseTime = 0.2f;
constexpr char kResultsCardPath[] = "Card";
constexpr float kResultsFirstLineY = 84.0f;
constexpr float kResultsLineStep = 26.0f;
constexpr float kResultsCaptionX = -70.0f;
constexpr float kResultsValueX = 50.0f;
constexpr float kResultsText = 14.0f;
// The card shows four rows: the score, the tally line, the total and the base. The three lines
// between the score and the tally line always stay empty; they share the tally line's row.
constexpr int kResultsRows = 4;
int ResultsRow(int32_t line) {
    using Screen = Game::UI_Gameplay_ResultsScreen;
    return line == Screen::kBaseLine ? 0 : line <= Screen::kTallyLine ? 1 : line - Screen::kTallyLine + 1;
}
float ResultsRowY(int row) { return kResultsFirstLineY - kResultsLineStep * float(row); }
const Vector2f kResultsCardSize(260, kResultsLineStep * float(kResultsRows + 1));
// Centred between the first and the last row.
const Vector2f kResultsCardCentre(0, ResultsRowY(0) - 0.5f * kResultsLineStep * float(kResultsRows - 1));
// Above every widget of the display.
constexpr int kResultsDepth = 6;

// The captions the screen keeps and gives back when it opens: the first and the last line's.
const char* ResultsCaption(int32_t line) {
    using Screen = Game::UI_Gameplay_ResultsScreen;
    return line == Screen::kBaseLine ? "Score" : line == Screen::kLastLine ? "Base" : "";
}
// The tally line's and the total's captions, which the screen empties with its own: the card
// carries them beside its caption column.
struct FixedCaption {
    int32_t line;
    const char* text;
};
const FixedCaption kFixedResultsCaptions[] = {{Game::UI_Gameplay_ResultsScreen::kTallyLine, "Bonus"},
                                              {Game::UI_Gameplay_ResultsScreen::kTotalLine, "Total"}};

UIClipRecipe CardScaleClip(const char* name, float from, float to, float seconds) {
    return {{name, kWrapClampForever, {{kResultsCardPath, "m_LocalScale", {{0, Vector3f(from, from, 1)}, {seconds, Vector3f(to, to, 1)}}}}, {}},
            0.0f, {}};
}

bool AddResultsScreen(UIPrefabBuild& build, GameObject& hud) {
    using Screen = Game::UI_Gameplay_ResultsScreen;
    SceneBuild& scene = build.Scene();
    GameObject* root = scene.AddGameObject("ResultsScreen", Vector3f(0, 0, 0), Names::kHudLayer, &hud);
    ScriptRef<Screen> screen = AddOn<Screen>(build, root);
    GameObject* card = screen ? build.Node(*root, kResultsCardPath) : nullptr;
    GameObject* request = card != nullptr ? scene.AddGameObject("ResultsDone", Vector3f(0, -160, 0), Names::kHudLayer, root) : nullptr;
    if (request == nullptr || !scene.AddScript<UIToolkit::UIButtonMessage>(*request) ||
        !build.Sprite(*card, "Backing", HudLooks::kPanelSprite, kResultsCardCentre, kResultsCardSize, kResultsDepth))
        return false;
    screen->menuRequest = scene.AddScript<Game::VYRN_Gameplay_UIRequest>(*request);
    if (!screen->menuRequest) return false;
    screen->menuRequest->context = Game::VYRN_Gameplay_UIRequest::MenuContext::Playing;
    screen->screenName = ScriptString::FromUtf8("Results");
    screen->valueLabels = Screen::Labels::Create(Screen::kLineCount);
    screen->captionLabels = Screen::Labels::Create(Screen::kLineCount);
    for (int32_t i = 0; i < Screen::kLineCount; ++i) {
        const float y = ResultsRowY(ResultsRow(i));
        screen->valueLabels->Set(i, build.Label(*card, "Value", "", Vector2f(kResultsValueX, y), kResultsText, kResultsDepth + 1));
        screen->captionLabels->Set(i, build.Label(*card, "Caption", ResultsCaption(i), Vector2f(kResultsCaptionX, y), kResultsText,
                                                  kResultsDepth + 1));
        if (!screen->valueLabels->Get(i) || !screen->captionLabels->Get(i)) return false;
    }
    for (const FixedCaption& fixed : kFixedResultsCaptions)
        if (!build.Label(*card, "FixedCaption", fixed.text, Vector2f(kResultsCaptionX, ResultsRowY(ResultsRow(fixed.line))), kResultsText,
                         kResultsDepth + 1))
            return false;
    AnimationClip* open = build.Clip(CardScaleClip(Names::kResultsOpenClip, 0, 1, kResultsOpenTime));
    AnimationClip* close = open != nullptr ? build.Clip(CardScaleClip(Names::kResultsCloseClip, 1, 0, kResultsCloseTime)) : nullptr;
    if (close == nullptr || !build.Animate(*root, {open, close}, false)) return false;
    screen->clipHost = ObjectHandle(*root);
    // Out of sight until the first outcome opens it.
    TransformOf(*card).SetLocalScale(Vector3f(0, 0, 1));
    return true;
}

// The display's top row slides in from above at the level's start and out at its end, the bottom
// row from below: far enough that every widget of the row, the item column's foot and the step
// bar's slots included, is off the screen.
const Vector3f kTopRowAway(0, 260, 0);
const Vector3f kBottomRowAway(0, -160, 0);

struct HudClips {
    AnimationClip* intro = nullptr;
    AnimationClip* outro = nullptr;
};

// The rows' paths from the display: the middle's, then the two sides'.
const char* const kTopRowPaths[] = {"Top", "LeftSide/Top", "RightSide/Top"};
const char* const kBottomRowPaths[] = {"Bottom", "LeftSide/Bottom", "RightSide/Bottom"};

HudClips MakeHudClips(UIPrefabBuild& build) {
    const Vector3f home(0, 0, 0);
    auto slide = [&](const char* name, const Vector3f& topFrom, const Vector3f& topTo, const Vector3f& bottomFrom, const Vector3f& bottomTo) {
        UIClipRecipe recipe = {{name, kWrapClampForever, {}, {}}, 0.0f, {}};
        for (const char* path : kTopRowPaths) recipe.motion.moves.push_back({path, "m_LocalPosition", {{0, topFrom}, {0.5f, topTo}}});
        for (const char* path : kBottomRowPaths) recipe.motion.moves.push_back({path, "m_LocalPosition", {{0, bottomFrom}, {0.5f, bottomTo}}});
        return build.Clip(recipe);
    };
    return {slide("hudIntro", kTopRowAway, home, kBottomRowAway, home), slide("hudOutro", home, kTopRowAway, home, kBottomRowAway)};
}

// The bar's fill grows from its left end over the dim track.
ScriptRef<Game::UI_Gameplay_WaveProgressBar> AddWaveBar(UIPrefabBuild& build, GameObject& top, const Vector2f& place, GameObject& marker) {
    GameObject* object = build.Node(top, "WaveBar", place);
    ScriptRef<Game::UI_Gameplay_WaveProgressBar> bar = AddOn<Game::UI_Gameplay_WaveProgressBar>(build, object);
    ScriptRef<UIToolkit::UISlider> slider = AddOn<UIToolkit::UISlider>(build, object);
    if (!bar || !slider || !build.Sprite(*object, "Track", HudLooks::kBarSprite, Vector2f(0, 0), kWaveBarSize + Vector2f(4, 4), 1, HudLooks::kShade))
        return nullptr;
    GameObject* fillObject = build.Node(*object, "Fill", Vector2f(-kWaveBarSize.x / 2, 0));
    ScriptRef<UIToolkit::UISprite> fill = fillObject != nullptr ? build.SpriteOn(*fillObject, HudLooks::kBarFillSprite, kWaveBarSize, 2) : nullptr;
    if (!fill) return nullptr;
    if (!SetSaved(*fill, "pivot", UIToolkit::UIWidget::Pivot::Left)) return nullptr;
    slider->foreground = TransformHandle(*fillObject);
    slider->rawValue = 0.0f;
    bar->slider = slider;
    bar->markerPrefab = TransformHandle(marker);
    return bar;
}

ScriptRef<Game::UI_Gameplay_Radar> AddRadar(UIPrefabBuild& build, GameObject& top, const Vector2f& place, const HudWidgetPrefabs& widgets) {
    GameObject* object = build.Node(top, "Radar", place);
    ScriptRef<Game::UI_Gameplay_Radar> radar = AddOn<Game::UI_Gameplay_Radar>(build, object);
    // The battle camera looks along -z, so the world's +x shows on the screen's left: the display
    // hangs under a mirror, so that a blip stands on the side its enemy shows on and the turn with
    // the view goes the view's way.
    GameObject* mirror = radar ? build.Node(*object, "Mirror") : nullptr;
    GameObject* display = mirror != nullptr ? build.Node(*mirror, "Display") : nullptr;
    if (display == nullptr || !build.Sprite(*object, "Face", HudLooks::kSlotFillSprite, Vector2f(0, 0), Vector2f(kRadarSize, kRadarSize), 1, HudLooks::kShade) ||
        !build.Sprite(*object, "Rim", HudLooks::kRingSprite, Vector2f(0, 0), Vector2f(kRadarSize, kRadarSize), 2) ||
        !build.Sprite(*object, "Centre", HudLooks::kPipSprite, Vector2f(0, 0), Vector2f(6, 6), 3))
        return nullptr;
    TransformOf(*mirror).SetLocalScale(Vector3f(-1, 1, 1));
    TransformOf(*display).SetLocalScale(Vector3f(kRadarDisplayScale, kRadarDisplayScale, 1));
    radar->display = TransformHandle(*display);
    radar->blipPrefab = TransformHandle(*widgets.blip);
    radar->taggedBlipPrefab = TransformHandle(*widgets.taggedBlip);
    radar->blipScale = kRadarBlipScale;
    return radar;
}

// The display camera's screen in points: an empty panel whose scale makes a screen pixel of its
// own a point, under a root that scales by the screen's height. The camera shows the layout's
// height whatever the screen's, so a point is the layout's height over the screen's pixels. On the
// layout's own screen the panel's scale comes to 1 exactly, so that its sides fall on whole points.
ScriptRef<UIToolkit::UIPanel> AddScreenSpan(UIPrefabBuild& build, GameObject& hud, const HudLayout& layout) {
    GameObject* rootObject = build.Node(hud, "ScreenSpan");
    ScriptRef<UIToolkit::UIRoot> root = AddOn<UIToolkit::UIRoot>(build, rootObject);
    GameObject* spanObject = root ? build.Node(*rootObject, "Span") : nullptr;
    ScriptRef<UIToolkit::UIPanel> span = AddOn<UIToolkit::UIPanel>(build, spanObject);
    if (!span) return nullptr;
    // Every screen height, however small or tall, is its own.
    root->scalingStyle = UIToolkit::UIRoot::Scaling::ScreenHeight;
    root->minimumHeight = 0;
    root->maximumHeight = std::numeric_limits<int32_t>::max();
    const float rootScale = 2.0f / layout.screen.y;
    TransformOf(*rootObject).SetLocalScale(Vector3f(rootScale, rootScale, rootScale));
    const float points = layout.screen.y / 2.0f;
    TransformOf(*spanObject).SetLocalScale(Vector3f(points, points, points));
    return span;
}

// A side of the screen the display's edge widgets keep to: its node follows the side of the
// display camera's screen, so that a narrower screen brings them in with its edge. Its rows slide
// with the middle's; places on it are the layout's, less the side's place in the layout.
struct HudSide {
    GameObject* node = nullptr;
    GameObject* top = nullptr;
    GameObject* bottom = nullptr;
    float x = 0;

    Vector2f Place(const Vector2f& place) const { return {place.x - x, place.y}; }
};

HudSide AddSide(UIPrefabBuild& build, GameObject& hud, const ScriptRef<UIToolkit::UIPanel>& screen, const HudLayout& layout, bool left) {
    HudSide side;
    side.x = (left ? -0.5f : 0.5f) * layout.screen.x;
    GameObject* node = build.Node(hud, left ? "LeftSide" : "RightSide", Vector2f(side.x, 0));
    ScriptRef<UIToolkit::UIAnchor> anchor = AddOn<UIToolkit::UIAnchor>(build, node);
    GameObject* top = anchor ? build.Node(*node, "Top") : nullptr;
    GameObject* bottom = top != nullptr ? build.Node(*node, "Bottom") : nullptr;
    if (bottom == nullptr) return side;
    anchor->panelContainer = screen;
    anchor->side = left ? UIToolkit::UIAnchor::Side::Left : UIToolkit::UIAnchor::Side::Right;
    side.node = node;
    side.top = top;
    side.bottom = bottom;
    return side;
}

// Three slots down the left edge, their buttons choosing them; the covers dim the slots that no
// equipped item fills.
ScriptRef<Game::UI_Gameplay_ItemSelector> AddItemSelector(UIPrefabBuild& build, GameObject& top, const Vector2f& place) {
    GameObject* object = build.Node(top, "ItemSelector", place);
    ScriptRef<Game::UI_Gameplay_ItemSelector> selector = AddOn<Game::UI_Gameplay_ItemSelector>(build, object);
    if (!selector) return nullptr;
    selector->itemSlots = New<System::List<ScriptRef<Game::UI_Gameplay_ItemSlot>>>();
    const Vector2f slotSize(kItemSlotSize, kItemSlotSize);
    for (int i = 0; i < int(std::size(Names::kItemChooseMethods)); ++i) {
        GameObject* slotObject = build.Node(*object, "ItemSlot", ItemSlotOffset(i));
        ScriptRef<Game::UI_Gameplay_ItemSlot> slot = slotObject != nullptr ? AddItemSlot(build, *slotObject) : nullptr;
        if (!slot || build.Collider(*slotObject, slotSize) == nullptr || !build.Message(*slotObject, *object, Names::kItemChooseMethods[i]))
            return nullptr;
        Lift(*slotObject, kButtonDepth);
        selector->itemSlots->Add(slot);
    }
    GameObject* second = build.Node(*object, "SecondCover", ItemSlotOffset(1));
    GameObject* third = second != nullptr ? build.Node(*object, "ThirdCover", ItemSlotOffset(2)) : nullptr;
    if (third == nullptr || !build.SpriteOn(*second, HudLooks::kSlotFrameSprite, slotSize, 4, HudLooks::kShade) ||
        !build.SpriteOn(*third, HudLooks::kSlotFrameSprite, slotSize, 4, HudLooks::kShade))
        return nullptr;
    Lift(*second, kButtonDepth - 1);
    Lift(*third, kButtonDepth - 1);
    // The name starts at the slots' left edge: centred under them, a long one ran off the screen.
    selector->nameLabel = build.Label(*object, "ItemName", "", Vector2f(-kItemSlotSize / 2, -2 * kItemSlotStep - 36), kItemNameHeight, 5);
    if (!selector->nameLabel || !SetSaved(*selector->nameLabel, "pivot", UIToolkit::UIWidget::Pivot::Left)) return nullptr;
    selector->secondSlotCover = ObjectHandle(*second);
    selector->thirdSlotCover = ObjectHandle(*third);
    selector->nameFlashColor = kNameFlashColour;
    return selector;
}

bool AddEdgeIndicators(UIPrefabBuild& build, GameObject& hud, Camera& camera, float edgeX, const HudSide& leftSide, const HudSide& rightSide,
                       const HudWidgetPrefabs& widgets) {
    GameObject* object = build.Node(hud, "EdgeIndicators");
    ScriptRef<Game::EnemyIndicatorManager> manager = AddOn<Game::EnemyIndicatorManager>(build, object);
    GameObject* left = manager ? build.Node(*leftSide.node, "LeftEdge", leftSide.Place(Vector2f(-edgeX, 0))) : nullptr;
    GameObject* right = left != nullptr ? build.Node(*rightSide.node, "RightEdge", rightSide.Place(Vector2f(edgeX, 0))) : nullptr;
    if (right == nullptr) return false;
    manager->uiCamera = SceneBuild::Handle<OrvexEngine::Camera>(camera);
    manager->basicPrefab = TransformHandle(*widgets.basicIndicator);
    manager->alertPrefab = TransformHandle(*widgets.alertIndicator);
    manager->leftContainer = TransformHandle(*left);
    manager->rightContainer = TransformHandle(*right);
    return AddSpawnPool(build.Scene(), Names::kHudIndicatorPool, {widgets.basicIndicator, widgets.alertIndicator}, kIndicatorPreload);
}

// The row's backing stretches to its icons; the icons sit on a node beside it, so that the
// backing's stretch leaves them their size.
bool AddUnitRow(UIPrefabBuild& build, GameObject& bottom, const Vector2f& place, GameObject& iconPrefab) {
    GameObject* object = build.Node(bottom, "UnitRow", place);
    GameObject* icons = object != nullptr ? build.Node(bottom, "UnitIcons", place) : nullptr;
    ScriptRef<Game::UI_Gameplay_UnitStatusRow> row = AddOn<Game::UI_Gameplay_UnitStatusRow>(build, icons != nullptr ? object : nullptr);
    if (!row || !build.SpriteOn(*object, HudLooks::kPanelSprite, Vector2f(1, 38), 0)) return false;
    row->iconPrefab = TransformHandle(iconPrefab);
    row->iconParent = TransformHandle(*icons);
    row->iconGap = kUnitIconGap;
    row->takenColour = kTakenColour;
    return true;
}

// A request for the paused context, which the controller answers with its pause menu.
bool AddPauseButton(UIPrefabBuild& build, GameObject& top, const Vector2f& place) {
    GameObject* button = build.Button(top, "PauseButton", "II", place, kPauseButtonSize, nullptr, nullptr, 5);
    ScriptRef<Game::VYRN_Gameplay_UIRequest> request = button != nullptr ? AddOn<Game::VYRN_Gameplay_UIRequest>(build, button) : nullptr;
    if (!request || !build.Message(*button, *button, Names::kUiRequestPressMethod)) return false;
    request->context = Game::VYRN_Gameplay_UIRequest::MenuContext::Paused;
    Lift(*button, kButtonDepth);
    return true;
}

bool AddRewardScores(SceneBuild& scene, GameObject& scorePrefab) {
    GameObject* object = scene.AddGameObject("RewardScores");
    ScriptRef<Game::EnemyRewardPopupSpawner> spawner = object != nullptr ? scene.AddScript<Game::EnemyRewardPopupSpawner>(*object) : nullptr;
    if (!spawner) return false;
    spawner->scorePrefab = ObjectHandle(scorePrefab);
    return AddSpawnPool(scene, Names::kRewardPopupPool, {&scorePrefab}, kScorePreload);
}

bool AddWidgets(UIPrefabBuild& build, GameObject& hud, Camera& camera, const HudLayout& layout, const HudSide& left, const HudSide& right,
                Game::HUDController& controller, const HudWidgetPrefabs& widgets) {
    GameObject* top = build.Node(hud, "Top");
    GameObject* bottom = top != nullptr ? build.Node(hud, "Bottom") : nullptr;
    GameObject* pips = bottom != nullptr ? build.Node(*left.top, "PipRow", left.Place(layout.pipRow)) : nullptr;
    ScriptRef<Game::UI_Gameplay_CounterPipRow> pipRow = AddOn<Game::UI_Gameplay_CounterPipRow>(build, pips);
    GameObject* steps = pipRow ? build.Node(*left.bottom, "StepBar", left.Place(layout.stepBar)) : nullptr;
    ScriptRef<Game::UI_Gameplay_StepSlotBar> stepBar = AddOn<Game::UI_Gameplay_StepSlotBar>(build, steps);
    GameObject* toastObject = stepBar ? build.Node(*top, "ObjectiveToast", layout.toast) : nullptr;
    ScriptRef<Game::UI_Gameplay_ObjectiveToast> toast = toastObject != nullptr ? AddObjectiveToast(build, *toastObject) : nullptr;
    ScriptRef<Game::UI_Gameplay_ItemSelector> selector = toast ? AddItemSelector(build, *left.top, left.Place(layout.itemColumn)) : nullptr;
    if (!selector || !AddWaveBar(build, *top, layout.waveBar, *widgets.waveMarker) ||
        !AddRadar(build, *right.top, right.Place(layout.radar), widgets) ||
        !AddPauseButton(build, *top, PauseButtonPlace(layout)) ||
        !AddEdgeIndicators(build, hud, camera, layout.edgeX, left, right, widgets) || !AddUnitRow(build, *bottom, layout.unitRow, *widgets.unitStatusIcon) ||
        !AddRewardScores(build.Scene(), *widgets.floatingScore))
        return false;
    pipRow->pipParent = TransformHandle(*pips);
    pipRow->pipPrefab = ObjectHandle(*widgets.counterPip);
    stepBar->slotParent = TransformHandle(*steps);
    stepBar->slotPrefab = ObjectHandle(*widgets.stepSlot);
    stepBar->takenColour = kTakenColour;
    controller.stepSlotBar = stepBar;
    controller.inLevelWidget = toast;
    controller.itemSelector = selector;
    const HudClips clips = MakeHudClips(build);
    if (clips.intro == nullptr || clips.outro == nullptr || !build.Animate(hud, {clips.intro, clips.outro}, false)) return false;
    controller.introClip = HudLooks::ClipHandle(*clips.intro);
    controller.outroClip = HudLooks::ClipHandle(*clips.outro);
    return true;
}

GameObject* AddPanelRoot(UIPrefabBuild& build, GameObject& hud, float scale) {
    GameObject* panels = build.Node(hud, "Panels");
    if (panels == nullptr) return nullptr;
    Lift(*panels, kPanelDepth);
    TransformOf(*panels).SetLocalScale(Vector3f(scale, scale, 1));
    return panels;
}

// The item slots' weapon previews are models on the display's layer, which the battle's sun would
// light from behind: a light of that layer alone lights them from the camera's side, from the
// upper left.
bool AddUILight(SceneBuild& scene, GameObject& cameraObject) {
    constexpr float kIntensity = 0.9f;
    GameObject* object = scene.AddGameObject("InterfaceLight", Vector3f(0, 0, 0), Names::kHudLayer, &cameraObject);
    Light* light = object != nullptr ? scene.AddComponent<Light>(*object, kClassLight) : nullptr;
    if (light == nullptr) return false;
    light->SetType(kLightDirectional);
    light->SetIntensity(kIntensity);
    light->SetCullingMask(1u << Names::kHudLayer);
    Quaternionf rotation;
    LookRotation(Vector3f(0.3f, -0.4f, 1.0f), Vector3f(0, 1, 0), rotation);
    TransformOf(*object).SetLocalRotation(rotation);
    return true;
}

// The interface camera draws and picks the display's layer alone, over the battle. It stands far
// back: a glowing preview shines where it faces the camera's place, which from near by lies off
// to the side of a slot at the screen's edge.
Camera* AddUICamera(SceneBuild& scene, GameObject& hud, const HudLayout& layout) {
    constexpr float kDistance = 1000.0f;
    GameObject* object = scene.AddGameObject(Names::kUiCameraObjectName, Vector3f(0, 0, -kDistance), Names::kHudLayer, &hud);
    Camera* camera = object != nullptr ? scene.AddComponent<Camera>(*object, kClassCamera) : nullptr;
    ScriptRef<UIToolkit::UICamera> events = camera != nullptr ? scene.AddScript<UIToolkit::UICamera>(*object) : nullptr;
    if (!events || !AddUILight(scene, *object)) return nullptr;
    events->receiverLayers.m_Mask = int32_t(1u << Names::kHudLayer);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(layout.screen.y / 2);
    camera->SetFar(2 * kDistance);
    camera->SetClearFlags(kClearDepthOnly);
    camera->SetDepth(1.0f);
    camera->SetCullingMask(1u << Names::kHudLayer);
    return camera;
}

// A place of the display in points of its screen (top-left origin), through the display camera on
// the display's axis.
FlowPoint HudScreenPoint(const HudLayout& layout, const Vector2f& place) {
    return {layout.screen.x / 2 + place.x, layout.screen.y / 2 - place.y};
}

BattleDisplayPoints DisplayPoints(const HudLayout& layout) {
    const float panelScale = PanelScale(layout);
    return {HudScreenPoint(layout, layout.turnLeft), HudScreenPoint(layout, layout.turnRight), HudScreenPoint(layout, layout.fireArea),
            HudScreenPoint(layout, kLevelCompleteContinuePlace * panelScale), HudScreenPoint(layout, kLevelCompleteMapPlace * panelScale),
            HudScreenPoint(layout, kLevelCompleteRetryPlace * panelScale), HudScreenPoint(layout, kRetryPanelMapPlace * panelScale)};
}

GameObject* AddTurnTarget(SceneBuild& scene, const HudSide& side, const char* name, const Vector2f& place) {
    const Vector2f at = side.Place(place);
    return AddTouchTarget(scene, *side.node, name, Vector3f(at.x, at.y, 0), kTurnTargetSize);
}

// The arrow the player sees where a turn target takes the touches, pointing the way it drives. It
// slides with its side's bottom row: a won panel on a taller screen does not reach down to it.
bool AddTurnLook(UIPrefabBuild& build, const HudSide& side, const Vector2f& place, bool pointsLeft) {
    constexpr float kArrowSize = 48.0f;
    constexpr int kArrowDepth = 3;
    GameObject* arrow = build.Node(*side.bottom, pointsLeft ? "TurnLeftArrow" : "TurnRightArrow", side.Place(place));
    if (arrow == nullptr || !build.SpriteOn(*arrow, HudLooks::kArrowSprite, Vector2f(kArrowSize, kArrowSize), kArrowDepth)) return false;
    Quaternionf turned;
    // The sprite points up.
    const float quarter = std::numbers::pi_v<float> / 2;
    EulerToQuaternion(Vector3f(0, 0, pointsLeft ? quarter : -quarter), turned);
    arrow->GetTransformPtr()->SetLocalRotation(turned);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

BattleDisplayPoints BattleUprightDisplayPoints() { return ORVEX_FILE_ID::DisplayPoints(ORVEX_FILE_ID::kUprightLayout); }
BattleDisplayPoints BattleFlowDisplayPoints() { return ORVEX_FILE_ID::DisplayPoints(ORVEX_FILE_ID::kLandscapeLayout); }

float BattleFlowPanelScale() { return ORVEX_FILE_ID::PanelScale(ORVEX_FILE_ID::kLandscapeLayout); }

BattlePausePoints BattleFlowPausePoints() {
    using namespace ORVEX_FILE_ID;
    const HudLayout& layout = kLandscapeLayout;
    const float scale = PanelScale(layout);
    auto panel = [&](const Vector2f& place) { return HudScreenPoint(layout, place * scale); };
    return {HudScreenPoint(layout, PauseButtonPlace(layout)), panel(kPauseMusicPlace),   panel(kPauseSoundPlace), panel(kPauseResumePlace),
            panel(kPauseRestartPlace),                         panel(kPauseQuitPlace),    panel(kPromptYesPlace),  panel(kPromptNoPlace)};
}

FlowPoint BattleFlowPauseRowPoint(int row) {
    using namespace ORVEX_FILE_ID;
    return HudScreenPoint(kLandscapeLayout, PauseRowPlace(row) * PanelScale(kLandscapeLayout));
}

FlowPoint BattleFlowNoticePoint() {
    using namespace ORVEX_FILE_ID;
    constexpr float kOffText = 0.4f;
    return HudScreenPoint(kLandscapeLayout, Vector2f(-kNoticeCardSize.x * kOffText, 0) * PanelScale(kLandscapeLayout));
}

FlowPoint BattleFlowTutorialPopupPoint() {
    using namespace ORVEX_FILE_ID;
    return HudScreenPoint(kLandscapeLayout, kTutorialPopupPlace * PanelScale(kLandscapeLayout));
}

FlowPoint BattleFlowRadarLeftPoint() {
    using namespace ORVEX_FILE_ID;
    return HudScreenPoint(kLandscapeLayout, kLandscapeLayout.radar - Vector2f(kRadarSize / 2, 0));
}

FlowPoint BattleFlowItemSlotPoint(int slot) {
    using namespace ORVEX_FILE_ID;
    return HudScreenPoint(kLandscapeLayout, kLandscapeLayout.itemColumn + ItemSlotOffset(slot));
}

bool AddBattleHud(SceneBuild& scene, BuildObjects& objects, BuildObjectTable& table, HudScreen screen, int level) {
    using namespace ORVEX_FILE_ID;
    const HudLayout& layout = LayoutFor(screen);
    GameUIKit kit;
    HudWidgetPrefabs widgets;
    if (!FindGameUIKit(table, kit) || !FindHudWidgets(table, widgets)) return false;
    UIPrefabBuild build(scene, objects, table, kit, HudClipPathID(level));
    GameObject* hud = scene.AddGameObject(Names::kLevelTestHudObject, kHudPlace, Names::kHudLayer);
    Camera* camera = hud != nullptr && build.Panel(*hud) && scene.AddScript<Game::SceneChanger>(*hud) ? AddUICamera(scene, *hud, layout) : nullptr;
    ScriptRef<Game::HUDController> controller = camera != nullptr ? scene.AddScript<Game::HUDController>(*hud) : nullptr;
    const Vector3f fireAt(layout.fireArea.x, layout.fireArea.y, 0), fireSize(layout.fireAreaSize.x, layout.fireAreaSize.y, 1);
    GameObject* fire = controller ? AddTouchTarget(scene, *hud, "FireArea", fireAt, fireSize) : nullptr;
    const ScriptRef<UIToolkit::UIPanel> screenSpan = fire != nullptr ? AddScreenSpan(build, *hud, layout) : nullptr;
    const HudSide leftSide = screenSpan ? AddSide(build, *hud, screenSpan, layout, true) : HudSide();
    const HudSide rightSide = leftSide.node != nullptr ? AddSide(build, *hud, screenSpan, layout, false) : HudSide();
    GameObject* left = rightSide.node != nullptr ? AddTurnTarget(scene, leftSide, "TurnLeft", layout.turnLeft) : nullptr;
    GameObject* right = left != nullptr ? AddTurnTarget(scene, rightSide, "TurnRight", layout.turnRight) : nullptr;
    GameObject* mode = right != nullptr ? AddTouchTarget(scene, *hud, "Mode", Vector3f(layout.mode.x, layout.mode.y, 0), kTurnTargetSize) : nullptr;
    GameObject* panels = mode != nullptr ? AddPanelRoot(build, *hud, PanelScale(layout)) : nullptr;
    if (panels == nullptr || !AddTurnLook(build, leftSide, layout.turnLeft, true) || !AddTurnLook(build, rightSide, layout.turnRight, false))
        return false;
    controller->hudCamera = SceneBuild::Handle<OrvexEngine::Camera>(*camera);
    controller->hudRoot = ObjectHandle(*panels);
    controller->fireArea = ObjectHandle(*fire);
    controller->turnLeftButton = ObjectHandle(*left);
    controller->turnRightButton = ObjectHandle(*right);
    controller->modeButton = ObjectHandle(*mode);
    return AddWidgets(build, *hud, *camera, layout, leftSide, rightSide, *controller, widgets) && AddResultsScreen(build, *hud) && build.Finish();
}
