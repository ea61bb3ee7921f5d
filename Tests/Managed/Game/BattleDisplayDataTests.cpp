// The battle's display as the data builder places it in the battle scene: the display's object
// carries the controller with its scene changer, its panels' root fitted to the screen, its touch
// targets with their colliders, its pause button, its camera under the name the indicators look up, its widgets and
// clips, and the pools the indicators and reward scores take from; the results screen's host carries
// its opening and closing clips; the buildings' blocks size its step bar; the flow's taps land on the
// level-complete and level-failed panels' buttons as the display places them; every text reads on
// the flow's screen; and every battle scene carries its level's settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Managed/Game/Building.h"
#include "Managed/Game/UI_Gameplay_ButtonRelay.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LevelSettings.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/UI_Gameplay_ItemSelector.h"
#include "Managed/Game/UI_Gameplay_ItemSlot.h"
#include "Managed/Game/UI_Gameplay_LevelCompletePanel.h"
#include "Managed/Game/UI_Gameplay_PauseMenu.h"
#include "Managed/Game/UI_Gameplay_ResultsScreen.h"
#include "Managed/Game/VYRN_Gameplay_UIRequest.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/BMFontData.h"
#include "Managed/UIToolkit/BMGlyph.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Core/Math/MinMaxAABB.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/ResourceManager.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BattleDataFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameFlowPoints.h"
#include "Tools/DataBuilder/GameHudObjectiveRow.h"
#include "Tools/DataBuilder/GameProjectSettings.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/HudWidgetItems.h"
#include "Tools/DataBuilder/HudWidgets.h"
#include "Tools/DataBuilder/ScreenLayouts.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

// The interface the screens' panels are laid out for is this wide.
constexpr float kPanelInterfaceWidth = 1136.0f;
// The player settings' default orientations: the settings' own, auto-rotation, and landscape left.
constexpr int kPortraitSetting = 0;
constexpr int kLandscapeLeftSetting = 3;

// The script behaviours made for one file of the build.
std::vector<ScriptObject*> ScriptsOf(const BuildObjectTable& table, const std::string& file) {
    std::vector<ScriptObject*> scripts;
    for (Object* object : table.ObjectsOf(file))
        if (object->GetClassID() == kClassMonoBehaviour)
            if (ScriptObject* instance = static_cast<MonoBehaviour*>(object)->GetInstance()) scripts.push_back(instance);
    return scripts;
}

template <class T> ScriptRef<T> FirstOf(const std::vector<ScriptObject*>& scripts) {
    for (ScriptObject* script : scripts)
        if (ScriptRef<T> found = as_cast<T>(ScriptRef<ScriptObject>(script))) return found;
    return nullptr;
}

// The engine object a handle of the build stands for.
template <class T, class H> T* Native(const ScriptRef<H>& handle) {
    return handle ? dynamic_cast<T*>(Object::IDToPointer(handle->GetInstanceID())) : nullptr;
}

template <class H> GameObject* NativeObject(const ScriptRef<H>& component) {
    Component* native = Native<Component>(component);
    return native != nullptr ? native->GetGameObjectPtr() : nullptr;
}

Transform* FindBelow(Transform& root, const std::string& name) {
    if (root.GetGameObject().GetName() == name) return &root;
    for (int i = 0; i < root.GetChildrenCount(); ++i)
        if (Transform* found = FindBelow(*root.GetChild(i), name)) return found;
    return nullptr;
}

// Each weapon model's bounds in its own space: the boxes of the meshes of its parts.
std::vector<MinMaxAABB> WeaponModelBounds(const BuildObjectTable& table) {
    std::vector<MinMaxAABB> models;
    for (ScriptObject* script : ScriptsOf(table, LevelSharedAssetsFileName(0))) {
        const ScriptRef<Game::WeaponBehaviour> weapon = as_cast<Game::WeaponBehaviour>(ScriptRef<ScriptObject>(script));
        GameObject* root = weapon ? NativeObject(weapon) : nullptr;
        if (root == nullptr) continue;
        MinMaxAABB box;
        std::vector<Transform*> parts = {root->GetTransformPtr()};
        while (!parts.empty()) {
            Transform* part = parts.back();
            parts.pop_back();
            for (int i = 0; i < part->GetChildrenCount(); ++i) parts.push_back(part->GetChild(i));
            const auto* filter = static_cast<MeshFilter*>(part->GetGameObject().QueryComponentExactClassID(kClassMeshFilter));
            if (filter == nullptr || filter->GetSharedMesh() == nullptr) continue;
            const Matrix4x4f toModel = root->GetTransformPtr()->GetWorldToLocalMatrix() * part->GetLocalToWorldMatrix();
            Vector3f corners[8];
            GetAABBCorners(filter->GetSharedMesh()->GetBounds(), corners);
            for (const Vector3f& corner : corners) box.Encapsulate(toModel.MultiplyPoint3(corner));
        }
        models.push_back(box);
    }
    return models;
}

// The game's folder built with the battle scene's objects and the shared assets' scripts kept for
// a look: `inspect` runs on the build's table before the objects go with the build.
template <class Inspect> void BuildAndInspect(Inspect inspect, GameLevelOrder order = GameLevelOrder::kTitleFirst) {
    OrvexTest::TemporaryFolder folder;
    ResetTagsAndLayers();
    BuildObjects objects;
    const LevelScenes levels = GameLevelScenes(order);
    const bool built = BuildLevelsDataFolder(folder.Join("Data"), levels, [&](BuildObjectTable& table) {
        if (!BuildBattleContent(objects, table, order)) return false;
        inspect(table, LevelFileName(GameLevelIndex(levels, Names::kDefaultLevelScene)));
        return true;
    });
    ResetTagsAndLayers();
    EXPECT_TRUE(built);
}

}}  // namespace ::ORVEX_FILE_ID

TEST(BattleDisplayData, TheDisplaysObjectCarriesWhatTheScreensLookUp) {
    using namespace ORVEX_FILE_ID;
    BuildAndInspect([](const BuildObjectTable& table, const std::string& battle) {
        const std::vector<ScriptObject*> scripts = ScriptsOf(table, battle);
        const ScriptRef<Game::HUDController> hud = FirstOf<Game::HUDController>(scripts);
        ASSERT_TRUE(hud);
        GameObject* hudObject = NativeObject(hud);
        ASSERT_NE(hudObject, nullptr);
        // Leaving for another scene goes through the scene changer beside the controller.
        const ScriptRef<Game::SceneChanger> changer = FirstOf<Game::SceneChanger>(scripts);
        ASSERT_TRUE(changer);
        EXPECT_EQ(NativeObject(changer), hudObject);

        // The touch targets: boxes on the display's layer, which its camera's picks find.
        for (const auto* target : {&hud->fireArea, &hud->turnLeftButton, &hud->turnRightButton, &hud->modeButton}) {
            GameObject* object = Native<GameObject>(*target);
            ASSERT_NE(object, nullptr);
            SCOPED_TRACE(object->GetName());
            EXPECT_NE(object->QueryComponentExactClassID(kClassBoxCollider), nullptr);
            EXPECT_EQ(object->GetLayer(), uint32_t(Names::kHudLayer));
        }
        // The camera the touches are cast through is the interface camera the indicators find by name.
        GameObject* cameraObject = NativeObject(hud->hudCamera);
        ASSERT_NE(cameraObject, nullptr);
        EXPECT_STREQ(cameraObject->GetName(), Names::kUiCameraObjectName);
        const ScriptRef<UIToolkit::UICamera> events = FirstOf<UIToolkit::UICamera>(scripts);
        EXPECT_TRUE(events && NativeObject(events) == cameraObject);

        // The panels' root fits the interface's width to the screen's, below the display.
        GameObject* panels = Native<GameObject>(hud->hudRoot);
        ASSERT_NE(panels, nullptr);
        EXPECT_EQ(panels->GetTransformPtr()->GetParent(), hudObject->GetTransformPtr());
        EXPECT_NEAR(panels->GetTransformPtr()->GetLocalScale().x * kPanelInterfaceWidth, float(kFlowScreenWidth), 0.5f);

        EXPECT_TRUE(hud->stepSlotBar && hud->itemSelector && hud->inLevelWidget);
        // The pause button asks for the paused context from the display's layer, nearer than the fire area.
        const ScriptRef<Game::VYRN_Gameplay_UIRequest> pause = FirstOf<Game::VYRN_Gameplay_UIRequest>(scripts);
        GameObject* pauseObject = NativeObject(pause);
        ASSERT_NE(pauseObject, nullptr);
        EXPECT_EQ(pause->context, Game::VYRN_Gameplay_UIRequest::MenuContext::Paused);
        EXPECT_EQ(pauseObject->GetLayer(), uint32_t(Names::kHudLayer));
        EXPECT_NE(pauseObject->QueryComponentExactClassID(kClassBoxCollider), nullptr);
        EXPECT_LT(pauseObject->GetTransformPtr()->GetPosition().z, Native<GameObject>(hud->fireArea)->GetTransformPtr()->GetPosition().z);
        // Both clips are states of the display's own animation.
        auto* animation = static_cast<Animation*>(hudObject->QueryComponentExactClassID(kClassAnimation));
        ASSERT_NE(animation, nullptr);
        for (const auto* clip : {&hud->introClip, &hud->outroClip}) {
            ASSERT_TRUE(*clip);
            bool found = false;
            for (const PPtr<AnimationClip>& state : animation->GetClips()) found |= state.GetInstanceID() == (*clip)->GetInstanceID();
            EXPECT_TRUE(found) << ToUtf8((*clip)->get_name());
        }

        std::vector<std::string> pools;
        for (ScriptObject* script : scripts)
            if (const ScriptRef<Plugins::SpawnPool> pool = as_cast<Plugins::SpawnPool>(ScriptRef<ScriptObject>(script)))
                pools.push_back(ToUtf8(pool->poolName));
        for (const char* pool : {Names::kRewardPopupPool, Names::kHudIndicatorPool})
            EXPECT_NE(std::find(pools.begin(), pools.end(), pool), pools.end()) << pool;
    });
}

// A slot attaches each weapon's preview to both its looks 50 along -z at scale one, unturned: the
// look's scale sizes and places it. Every weapon model then lies inside the frame's border, before
// the slot and behind the panels the display opens over the slots; the frame keeps its size (a
// sliced frame's border grows with its parents' scale); the chosen slot's preview is the larger;
// only lights from the camera's side reach the display's layer; and the camera stands far enough
// back that a glowing preview's face towards it faces it.
TEST(BattleDisplayData, EveryWeaponsPreviewLiesLitInsideItsSlotsFrame) {
    using namespace ORVEX_FILE_ID;
    BuildAndInspect([](const BuildObjectTable& table, const std::string& battle) {
        constexpr float kPreviewDepth = -50.0f;
        // The glow's brightness on a face towards the camera.
        constexpr float kFacingLeast = 0.95f;
        const std::vector<ScriptObject*> scripts = ScriptsOf(table, battle);
        const ScriptRef<Game::HUDController> hud = FirstOf<Game::HUDController>(scripts);
        ASSERT_TRUE(hud && hud->itemSelector && hud->itemSelector->itemSlots);
        GameObject* cameraObject = NativeObject(hud->hudCamera);
        GameObject* panels = Native<GameObject>(hud->hudRoot);
        const auto* camera = cameraObject != nullptr ? static_cast<Camera*>(cameraObject->QueryComponentExactClassID(kClassCamera)) : nullptr;
        ASSERT_TRUE(camera != nullptr && panels != nullptr);
        Transform& eye = *cameraObject->GetTransformPtr();
        const Vector3f view = eye.TransformDirection(Vector3f(0, 0, 1));
        const Vector3f eyeAt = eye.GetPosition();
        const std::vector<MinMaxAABB> models = WeaponModelBounds(table);
        ASSERT_FALSE(models.empty());
        const GameUISprite* frameSprite = FindGameUISprite(Names::kSpritePanelFrame);
        ASSERT_NE(frameSprite, nullptr);

        ASSERT_EQ(hud->itemSelector->itemSlots->get_Count(), 3);
        for (const auto& slot : *hud->itemSelector->itemSlots) {
            float previewScales[2] = {};
            int look = 0;
            for (const auto& [lookHandle, frameHandle] : {std::pair(slot->unselectedLook, slot->widgetA), std::pair(slot->selectedLook, slot->widgetB)}) {
                GameObject* lookObject = NativeObject(lookHandle);
                GameObject* frameObject = NativeObject(frameHandle);
                ASSERT_TRUE(lookObject != nullptr && frameObject != nullptr);
                SCOPED_TRACE(lookObject->GetName());
                Transform& lookTransform = *lookObject->GetTransformPtr();
                Transform& frame = *frameObject->GetTransformPtr();
                // The frame is the slot's size, and its own scale is that size.
                EXPECT_NEAR(frame.GetLossyScale().x, kItemSlotSize, 1e-3f);
                EXPECT_NEAR(frame.GetLocalScale().x, kItemSlotSize, 1e-3f);
                EXPECT_TRUE(frame.IsChildOf(lookTransform));
                previewScales[look++] = lookTransform.GetLossyScale().x;
                const Vector3f centre = frame.GetPosition();
                const float inside = kItemSlotSize / 2 - float(frameSprite->border);
                for (const MinMaxAABB& model : models) {
                    const Vector3f least = model.m_Min, most = model.m_Max;
                    for (const Vector3f& corner : {least, most, Vector3f(least.x, most.y, least.z), Vector3f(most.x, least.y, most.z)}) {
                        const Vector3f at = lookTransform.TransformPoint(corner + Vector3f(0, 0, kPreviewDepth));
                        EXPECT_LE(std::fabs(at.x - centre.x), inside);
                        EXPECT_LE(std::fabs(at.y - centre.y), inside);
                        EXPECT_LT(at.z, centre.z);
                        EXPECT_GT(at.z, panels->GetTransformPtr()->GetPosition().z);
                        EXPECT_GT(at.z, eyeAt.z + camera->GetNear());
                    }
                    const Vector3f middle = lookTransform.TransformPoint(model.GetCenter() + Vector3f(0, 0, kPreviewDepth));
                    EXPECT_GE(Dot(Normalize(eyeAt - middle), -view), kFacingLeast);
                }
                EXPECT_LT(centre.z, eyeAt.z + camera->GetFar());
            }
            EXPECT_GT(previewScales[1], previewScales[0]);
        }

        int displayLights = 0;
        for (Object* object : table.ObjectsOf(battle))
            if (object->GetClassID() == kClassLight)
                if (auto* light = static_cast<Light*>(object); (light->GetCullingMask() & (1u << Names::kHudLayer)) != 0) {
                    SCOPED_TRACE(light->GetGameObjectPtr()->GetName());
                    ++displayLights;
                    EXPECT_EQ(light->GetType(), kLightDirectional);
                    EXPECT_GT(Dot(light->GetGameObjectPtr()->GetTransformPtr()->TransformDirection(Vector3f(0, 0, 1)), view), 0.5f);
                }
        EXPECT_EQ(displayLights, 1);
    });
}

// Each build lays the display's controls out for the screen it plays on, which its player settings
// ask for: the battle first keeps the upright screen the shipped runs tap, the game from its title
// turns landscape, where the flow's copy of those runs taps the same controls. The display camera
// shows the screen's height in units, so a unit is a point.
TEST(BattleDisplayData, EachBuildsControlsLieWhereTheTapsOnItsScreenLand) {
    using namespace ORVEX_FILE_ID;
    struct Screen {
        GameLevelOrder order;
        int orientationSetting;
        Vector2f size;
        BattleDisplayPoints taps;
    };
    const Screen screens[] = {
        {GameLevelOrder::kBattleFirst, kPortraitSetting, Vector2f(float(kFlowDeviceWidth), float(kFlowDeviceHeight)), BattleUprightDisplayPoints()},
        {GameLevelOrder::kTitleFirst, kLandscapeLeftSetting, Vector2f(float(kFlowScreenWidth), float(kFlowScreenHeight)), BattleFlowDisplayPoints()}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.size.x);
        BuildAndInspect(
            [&screen](const BuildObjectTable& table, const std::string& battle) {
                const PlayerSettings* settings = nullptr;
                for (Object* object : table.ObjectsOf(LevelFileName(0)))
                    if (object->GetClassID() == kClassPlayerSettings) settings = static_cast<const PlayerSettings*>(object);
                ASSERT_NE(settings, nullptr);
                EXPECT_EQ(settings->defaultScreenOrientation, screen.orientationSetting);
                const ScriptRef<Game::HUDController> hud = FirstOf<Game::HUDController>(ScriptsOf(table, battle));
                auto* camera = hud ? Native<Camera>(hud->hudCamera) : nullptr;
                ASSERT_NE(camera, nullptr);
                EXPECT_FLOAT_EQ(2 * camera->GetOrthographicSize(), screen.size.y);
                const Vector3f cameraAt = camera->GetGameObject().GetTransformPtr()->GetPosition();
                struct Control {
                    const ScriptRef<OrvexEngine::GameObject>& object;
                    FlowPoint tap;
                };
                for (const Control& control : {Control{hud->turnLeftButton, screen.taps.turnLeft}, Control{hud->turnRightButton, screen.taps.turnRight},
                                               Control{hud->fireArea, screen.taps.fire}}) {
                    GameObject* object = Native<GameObject>(control.object);
                    ASSERT_NE(object, nullptr);
                    SCOPED_TRACE(object->GetName());
                    const Vector3f at = object->GetTransformPtr()->GetPosition();
                    EXPECT_NEAR(control.tap.x, screen.size.x / 2 + (at.x - cameraAt.x), 0.5f);
                    EXPECT_NEAR(control.tap.y, screen.size.y / 2 - (at.y - cameraAt.y), 0.5f);
                    EXPECT_TRUE(control.tap.x > 0 && control.tap.x < screen.size.x && control.tap.y > 0 && control.tap.y < screen.size.y);
                }
            },
            screen.order);
    }
}

// The display names the chosen weapon under the item column as its key in lower case, popped a
// little larger as it is chosen: the longest of the equippable weapons' names stays on the screen
// at that size on both builds' screens (centred under the column, "remotebomb" lost its first
// letters past the left edge).
TEST(BattleDisplayData, TheChosenWeaponsNameStaysOnTheScreenWhateverTheWeapon) {
    using namespace ORVEX_FILE_ID;
    const std::pair<GameLevelOrder, float> screens[] = {{GameLevelOrder::kBattleFirst, float(kFlowDeviceWidth)},
                                                        {GameLevelOrder::kTitleFirst, float(kFlowScreenWidth)}};
    for (const auto& [order, screenWidth] : screens) {
        SCOPED_TRACE(screenWidth);
        BuildAndInspect(
            [screenWidth = screenWidth](const BuildObjectTable& table, const std::string& battle) {
                const ScriptRef<Game::HUDController> hud = FirstOf<Game::HUDController>(ScriptsOf(table, battle));
                ASSERT_TRUE(hud && hud->itemSelector && hud->itemSelector->nameLabel);
                const ScriptRef<UIToolkit::UILabel>& label = hud->itemSelector->nameLabel;
                auto* camera = Native<Camera>(hud->hudCamera);
                GameObject* object = NativeObject(label);
                const ScriptRef<UIToolkit::BMFontData> font = label->get_font() ? label->get_font()->get_fontData() : nullptr;
                ASSERT_TRUE(camera != nullptr && object != nullptr && font && font->get_charSize() > 0);
                const float cameraX = camera->GetGameObject().GetTransformPtr()->GetPosition().x;
                const float popScale = hud->itemSelector->namePopScale.x;
                Transform& at = *object->GetTransformPtr();
                for (const char* key : {Names::kBlasterWeaponId, Names::kSpreadWeaponId, Names::kRemoteBombWeaponId, Names::kCaptureWeaponId,
                                        Names::kGatlingWeaponId, Names::kHomingWeaponRecordId, Names::kPlainWeaponId}) {
                    SCOPED_TRACE(key);
                    float advance = 0.0f;
                    for (const char* c = key; *c != 0; ++c) {
                        const ScriptRef<UIToolkit::BMGlyph> glyph = font->GetGlyph(std::tolower(static_cast<unsigned char>(*c)));
                        ASSERT_TRUE(glyph);
                        advance += float(glyph->advance);
                    }
                    const float width = advance / float(font->get_charSize()) * at.GetLossyScale().x * popScale;
                    // The pivot's share of the width that lies left of the label's place.
                    const UIToolkit::UIWidget::Pivot pivot = label->get_pivot();
                    const float leftShare = pivot == UIToolkit::UIWidget::Pivot::Left ? 0.0f : pivot == UIToolkit::UIWidget::Pivot::Center ? 0.5f : 1.0f;
                    const float left = screenWidth / 2 + (at.GetPosition().x - cameraX) - leftShare * width;
                    EXPECT_GE(left, 0.0f);
                    EXPECT_LE(left + width, screenWidth);
                }
            },
            order);
    }
}

// The results screen's host carries both of its clips by the names the screen plays, each lasting
// a while and holding its last key, so that the card stays open through the tally and gone after
// it; the card is out of sight until the first outcome opens it.
TEST(BattleDisplayData, TheResultsScreensHostCarriesItsOpeningAndClosingClips) {
    using namespace ORVEX_FILE_ID;
    BuildAndInspect([](const BuildObjectTable& table, const std::string& battle) {
        const ScriptRef<Game::UI_Gameplay_ResultsScreen> screen = FirstOf<Game::UI_Gameplay_ResultsScreen>(ScriptsOf(table, battle));
        ASSERT_TRUE(screen);
        GameObject* host = Native<GameObject>(screen->clipHost);
        ASSERT_NE(host, nullptr);
        auto* animation = static_cast<Animation*>(host->QueryComponentExactClassID(kClassAnimation));
        ASSERT_NE(animation, nullptr);
        for (const char* name : {Names::kResultsOpenClip, Names::kResultsCloseClip}) {
            SCOPED_TRACE(name);
            AnimationClip* clip = nullptr;
            for (const PPtr<AnimationClip>& state : animation->GetClips())
                if (AnimationClip* held = state.Get(); held != nullptr && std::string(held->GetName()) == name) clip = held;
            ASSERT_NE(clip, nullptr);
            EXPECT_GT(clip->GetLength(), 0.1f);
            EXPECT_EQ(clip->GetWrapMode(), int(kWrapClampForever));
        }
        // Some object between the host and the screen's first line is folded to nothing.
        GameObject* line = NativeObject(screen->valueLabels->Get(Game::UI_Gameplay_ResultsScreen::kBaseLine));
        ASSERT_NE(line, nullptr);
        bool hidden = false;
        for (Transform* at = line->GetTransformPtr()->GetParent(); at != nullptr && at != host->GetTransformPtr(); at = at->GetParent())
            hidden |= at->GetLocalScale().x == 0.0f;
        EXPECT_TRUE(hidden);
    });
}

// The display's step bar gets a slot for each block the buildings' count takes in.
TEST(BattleDisplayData, EveryBuildingsBlockCountsTowardsTheStepBar) {
    using namespace ORVEX_FILE_ID;
    BuildAndInspect([](const BuildObjectTable& table, const std::string& battle) {
        int buildings = 0, total = 0;
        for (ScriptObject* script : ScriptsOf(table, battle))
            if (const ScriptRef<Game::Building> building = as_cast<Game::Building>(ScriptRef<ScriptObject>(script))) {
                ++buildings;
                total += building->BlockValue;
            }
        EXPECT_GT(buildings, 0);
        EXPECT_EQ(total, buildings);
    });
}

// The flow's taps, on the built panels' buttons where the display places the panels: their roots
// under the panels' root, seen through the display's camera on the flow's screen.
TEST(BattleDisplayData, TheFlowsTapsLandOnTheLevelCompleteAndLevelFailedPanelsButtons) {
    using namespace ORVEX_FILE_ID;
    BuildAndInspect([](const BuildObjectTable& table, const std::string& battle) {
        const ScriptRef<Game::HUDController> hud = FirstOf<Game::HUDController>(ScriptsOf(table, battle));
        const std::vector<ScriptObject*> shared = ScriptsOf(table, LevelSharedAssetsFileName(0));
        GameObject* complete = NativeObject(FirstOf<Game::UI_Gameplay_LevelCompletePanel>(shared));
        GameObject* failed = NativeObject(FirstOf<Game::UI_Gameplay_ButtonRelay>(shared));
        GameObject* panels = hud ? Native<GameObject>(hud->hudRoot) : nullptr;
        auto* camera = hud ? Native<Camera>(hud->hudCamera) : nullptr;
        ASSERT_TRUE(complete != nullptr && failed != nullptr && panels != nullptr && camera != nullptr);
        const Vector3f cameraAt = camera->GetGameObject().GetTransformPtr()->GetPosition();
        const float pointsPerUnit = float(kFlowScreenHeight) / (2 * camera->GetOrthographicSize());
        struct Tap {
            GameObject* panel;
            const char* button;
            FlowPoint point;
        };
        const BattleDisplayPoints taps = BattleFlowDisplayPoints();
        for (const Tap& tap : {Tap{complete, "Continue", taps.levelCompleteContinue}, Tap{complete, "Quit", taps.levelCompleteMap},
                               Tap{failed, "Map", taps.retryMap}}) {
            SCOPED_TRACE(tap.button);
            Transform& root = *tap.panel->GetTransformPtr();
            Transform* button = FindBelow(root, tap.button);
            ASSERT_NE(button, nullptr);
            const Vector3f onPanel = button->GetPosition() - root.GetPosition();
            const Vector3f placed = panels->GetTransformPtr()->GetPosition() + Scale(onPanel, panels->GetTransformPtr()->GetLocalScale());
            const FlowPoint expected{kFlowScreenWidth / 2.0f + (placed.x - cameraAt.x) * pointsPerUnit,
                                     kFlowScreenHeight / 2.0f - (placed.y - cameraAt.y) * pointsPerUnit};
            EXPECT_NEAR(tap.point.x, expected.x, 0.5f);
            EXPECT_NEAR(tap.point.y, expected.y, 0.5f);
            EXPECT_TRUE(tap.point.x > 0 && tap.point.x < kFlowScreenWidth && tap.point.y > 0 && tap.point.y < kFlowScreenHeight);
            EXPECT_NE(button->GetGameObject().QueryComponentExactClassID(kClassBoxCollider), nullptr);
        }
    });
}

namespace { namespace ORVEX_FILE_ID {

// A label as the screen shows it: its line's scale below the root it is placed under (a part a clip
// grows open from nothing counts at its full size), the root's name and the path to the label.
struct PlacedLabel {
    ScriptRef<UIToolkit::UILabel> label;
    float scale = 1.0f;
    std::string root, path;
    const GameObject* rootObject = nullptr;
};

std::vector<PlacedLabel> LabelsOf(const BuildObjectTable& table, const std::string& file) {
    std::vector<PlacedLabel> labels;
    for (ScriptObject* script : ScriptsOf(table, file)) {
        PlacedLabel placed;
        placed.label = as_cast<UIToolkit::UILabel>(ScriptRef<ScriptObject>(script));
        GameObject* object = placed.label ? NativeObject(placed.label) : nullptr;
        if (object == nullptr) continue;
        Transform* at = object->GetTransformPtr();
        for (; at->GetParent() != nullptr; at = at->GetParent()) {
            const float own = at->GetLocalScale().y;
            placed.scale *= own == 0.0f ? 1.0f : own;
            placed.path = "/" + std::string(at->GetGameObject().GetName()) + placed.path;
        }
        placed.root = at->GetGameObject().GetName();
        placed.rootObject = &at->GetGameObject();
        labels.push_back(placed);
    }
    return labels;
}

// The height of a capital of the label's font on screen, at `pointsPerUnit` of its root's units.
float CapitalPixels(const PlacedLabel& placed, float pointsPerUnit) {
    const ScriptRef<UIToolkit::BMFontData> font = placed.label->get_font()->get_fontData();
    const ScriptRef<UIToolkit::BMGlyph> capital = font ? font->GetGlyph('H') : nullptr;
    return capital ? placed.scale * pointsPerUnit * float(capital->height) / float(font->get_charSize()) : 0.0f;
}

bool Among(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

constexpr float kLegibleCapital = 8.0f;

// The resource manager files its paths in lower case.
std::string Lower(std::string path) {
    for (char& c : path) c = char(std::tolower(static_cast<unsigned char>(c)));
    return path;
}

// The prefabs filed under the 4:3 layout folder and not under the default one: the layouts of the
// 4:3 tablets alone.
std::set<const GameObject*> TabletLayoutRoots(const BuildObjectTable& table) {
    std::set<const GameObject*> tablet, flow;
    const std::string tabletFolder = Lower(std::string(Names::kLayout4x3) + Names::kLayoutPathSeparator);
    const std::string flowFolder = Lower(std::string(Names::kLayoutDefault) + Names::kLayoutPathSeparator);
    for (Object* manager : table.ObjectsOf("mainData"))
        if (manager->GetClassID() == kClassResourceManager)
            for (const auto& [path, object] : static_cast<ResourceManager*>(manager)->GetContainer()) {
                const auto* root = dynamic_cast<const GameObject*>(static_cast<Object*>(object));
                if (path.rfind(tabletFolder, 0) == 0) tablet.insert(root);
                if (path.rfind(flowFolder, 0) == 0) flow.insert(root);
            }
    for (const GameObject* root : flow) tablet.erase(root);
    return tablet;
}

}}  // namespace ::ORVEX_FILE_ID

// Every text of the display reads on the flow's 480x320 screen: a capital letter of each label is
// at least 8 pixels high there. The display's own widgets are seen at a point a unit, its panels
// at the panels' root's scale; the panels laid out for 4:3 tablets alone, on the smallest of those,
// 768 points high.
TEST(BattleDisplayData, EveryLabelOfTheDisplayShowsItsCapitalsAtLeastEightPixelsHighOnTheFlowsScreen) {
    using namespace ORVEX_FILE_ID;
    BuildAndInspect([](const BuildObjectTable& table, const std::string& battle) {
        const ScriptRef<Game::HUDController> hud = FirstOf<Game::HUDController>(ScriptsOf(table, battle));
        auto* camera = hud ? Native<Camera>(hud->hudCamera) : nullptr;
        GameObject* panels = hud ? Native<GameObject>(hud->hudRoot) : nullptr;
        HudWidgetPrefabs widgets;
        ASSERT_TRUE(camera != nullptr && panels != nullptr && FindHudWidgets(table, widgets));
        const float pointsPerUnit = float(kFlowScreenHeight) / (2 * camera->GetOrthographicSize());
        const float panelScale = panels->GetTransformPtr()->GetLocalScale().y;
        constexpr float kTabletHeight = 768.0f;
        const float tabletPointsPerUnit = kTabletHeight / (2 * camera->GetOrthographicSize());
        const std::set<const GameObject*> tabletRoots = TabletLayoutRoots(table);
        const std::vector<std::string> panelRoots = {Names::kHudHintPopupResource, Names::kHudLevelCompleteResource,
                                                     Names::kHudNoticeResource,    Names::kHudPauseDetailResource,
                                                     Names::kHudPausePanelResource, Names::kHudRetryPanelResource,
                                                     kHudObjectiveRowPrefab,       widgets.tutorialPopup->GetName()};
        int measured = 0;
        for (const PlacedLabel& placed : LabelsOf(table, battle)) {
            if (placed.root != Names::kLevelTestHudObject) continue;
            EXPECT_GE(CapitalPixels(placed, pointsPerUnit), kLegibleCapital) << placed.root << placed.path;
            ++measured;
        }
        for (const PlacedLabel& placed : LabelsOf(table, LevelSharedAssetsFileName(0))) {
            if (!Among(panelRoots, placed.root)) continue;
            const float screenPointsPerUnit = tabletRoots.count(placed.rootObject) != 0 ? tabletPointsPerUnit : pointsPerUnit;
            EXPECT_GE(CapitalPixels(placed, screenPointsPerUnit * panelScale), kLegibleCapital) << placed.root << placed.path;
            ++measured;
        }
        EXPECT_GT(measured, 40);
    });
}

// The sector map's interface and the store lay out 1280x720 interface pixels on the flow's screen,
// which shows their height and more: a capital of each of their labels is 8 pixels high there too.
// Their layouts for 4:3 tablets alone read so on the smallest of those, 768 points high, through the
// map's interface height and the 4:3 store's camera.
TEST(BattleDisplayData, EveryLabelOfTheMapsInterfaceAndTheStoreShowsItsCapitalsAtLeastEightPixelsHighOnTheFlowsScreen) {
    using namespace ORVEX_FILE_ID;
    BuildAndInspect([](const BuildObjectTable& table, const std::string&) {
        const float pointsPerUnit = float(kFlowScreenHeight) / float(kFlowInterfaceHeight);
        constexpr float kTabletHeight = 768.0f;
        const float tabletPointsPerUnit = kTabletHeight / float(kFlowInterfaceHeight);
        const std::set<const GameObject*> tabletRoots = TabletLayoutRoots(table);
        const std::vector<std::string> screenRoots = {Names::kMapStorePrefab,      Names::kMapStoreBackdropPrefab, Names::kMapAwardBannerPrefab,
                                                      Names::kMapMenuBarPrefab,    Names::kMapOverlayPrefab,       Names::kMapPlanetPanelPrefab,
                                                      "StoreEntry",                "StoreWeaponSlot",              "StoreUnlockSlot"};
        int measured = 0;
        const LevelScenes levels = GameLevelScenes(GameLevelOrder::kTitleFirst);
        for (const PlacedLabel& placed : LabelsOf(table, LevelFileName(GameLevelIndex(levels, Names::kSectorMapScene)))) {
            if (placed.root != "MapInterface") continue;
            EXPECT_GE(CapitalPixels(placed, pointsPerUnit), kLegibleCapital) << placed.root << placed.path;
            ++measured;
        }
        for (const PlacedLabel& placed : LabelsOf(table, LevelSharedAssetsFileName(0))) {
            if (!Among(screenRoots, placed.root)) continue;
            const float screenPointsPerUnit = tabletRoots.count(placed.rootObject) == 0 ? pointsPerUnit
                                              : placed.root == Names::kMapStorePrefab || placed.root == Names::kMapStoreBackdropPrefab
                                                  ? kTabletHeight / float(TabletScreenLayout().InterfaceHeight())
                                                  : tabletPointsPerUnit;
            EXPECT_GE(CapitalPixels(placed, screenPointsPerUnit), kLegibleCapital) << placed.root << placed.path;
            ++measured;
        }
        EXPECT_GT(measured, 40);
    });
}

namespace { namespace ORVEX_FILE_ID {

// The scene's camera of the given object name.
Camera* CameraNamed(const BuildObjectTable& table, const std::string& file, const std::string& name) {
    for (Object* object : table.ObjectsOf(file))
        if (object->GetClassID() == kClassCamera && static_cast<Camera*>(object)->GetGameObject().GetName() == name)
            return static_cast<Camera*>(object);
    return nullptr;
}

// Screen points a world unit covers `distance` in front of a perspective camera on the flow's screen.
float PerspectivePointsPerUnit(const Camera& camera, float distance) {
    const float halfHeight = distance * std::tan(camera.GetFov() * 0.5f * std::numbers::pi_v<float> / 180.0f);
    return float(kFlowScreenHeight) / (2.0f * halfHeight);
}

}}  // namespace ::ORVEX_FILE_ID

// The texts that live in the world read too: the map's planet names from the map camera's home, and
// the reward scores that rise from fallen enemies in the battle's plane from the battle camera.
TEST(BattleDisplayData, TheMapsPlanetNamesAndTheBattlesFloatingScoresShowTheirCapitalsAtLeastEightPixelsHigh) {
    using namespace ORVEX_FILE_ID;
    BuildAndInspect([](const BuildObjectTable& table, const std::string& battle) {
        const std::string map = LevelFileName(GameLevelIndex(GameLevelScenes(GameLevelOrder::kTitleFirst), Names::kSectorMapScene));
        Camera* mapCamera = CameraNamed(table, map, "MapCamera");
        Camera* battleCamera = CameraNamed(table, battle, "Main Camera");
        HudWidgetPrefabs widgets;
        ASSERT_TRUE(mapCamera != nullptr && battleCamera != nullptr && FindHudWidgets(table, widgets));
        const float cameraZ = mapCamera->GetGameObject().GetTransformPtr()->GetPosition().z;
        int measured = 0;
        for (const PlacedLabel& placed : LabelsOf(table, map)) {
            if (placed.root != "Planets") continue;
            const float distance = NativeObject(placed.label)->GetTransformPtr()->GetPosition().z - cameraZ;
            EXPECT_GE(CapitalPixels(placed, PerspectivePointsPerUnit(*mapCamera, distance)), kLegibleCapital) << placed.path;
            ++measured;
        }
        // The battle's play lies in the plane z = 0.
        const float battleDistance = std::abs(battleCamera->GetGameObject().GetTransformPtr()->GetPosition().z);
        for (const PlacedLabel& placed : LabelsOf(table, LevelSharedAssetsFileName(0))) {
            if (placed.root != widgets.floatingScore->GetName()) continue;
            EXPECT_GE(CapitalPixels(placed, PerspectivePointsPerUnit(*battleCamera, battleDistance)), kLegibleCapital) << placed.path;
            ++measured;
        }
        EXPECT_GE(measured, 5);
    });
}

// Every planet's battle scene carries its level's settings once: the level code names the planet,
// so the pause menu's title reads it as the briefing does, and the ambient light the settings set
// at the level's start is the scene's own.
TEST(BattleDisplayData, EveryBattleSceneCarriesItsLevelsSettingsWhichTitleThePauseMenu) {
    using namespace ORVEX_FILE_ID;
    OrvexTest::TemporaryFolder folder;
    ResetTagsAndLayers();
    BuildObjects objects;
    const LevelScenes levels = GameLevelScenes(GameLevelOrder::kTitleFirst);
    const bool built = BuildLevelsDataFolder(folder.Join("Data"), levels, [&](BuildObjectTable& table) {
        if (!BuildBattleContent(objects, table, GameLevelOrder::kTitleFirst)) return false;
        for (const char* planet : kBattlePlanets) {
            SCOPED_TRACE(planet);
            const std::string level = LevelFileName(GameLevelIndex(levels, PlanetLevelScene(planet).c_str()));
            const std::vector<ScriptObject*> scripts = ScriptsOf(table, level);
            const auto count = std::count_if(scripts.begin(), scripts.end(),
                                             [](ScriptObject* script) { return bool(as_cast<Game::LevelSettings>(ScriptRef<ScriptObject>(script))); });
            EXPECT_EQ(count, 1);
            const ScriptRef<Game::LevelSettings> settings = FirstOf<Game::LevelSettings>(scripts);
            if (!settings) continue;
            EXPECT_EQ(ToUtf8(Game::UI_Gameplay_PauseMenu::TitleFor(settings->levelCode)), std::string("Planet ") + planet);
            EXPECT_FALSE(ToUtf8(settings->displayName).empty());
            const RenderSettings* render = nullptr;
            for (Object* object : table.ObjectsOf(level))
                if (object->GetClassID() == kClassRenderSettings) render = static_cast<const RenderSettings*>(object);
            EXPECT_NE(render, nullptr);
            if (render == nullptr) continue;
            const ColorRGBAf ambient = render->GetAmbientLight();
            EXPECT_EQ(settings->ambientColor.r, ambient.r);
            EXPECT_EQ(settings->ambientColor.g, ambient.g);
            EXPECT_EQ(settings->ambientColor.b, ambient.b);
        }
        return true;
    });
    ResetTagsAndLayers();
    EXPECT_TRUE(built);
}
