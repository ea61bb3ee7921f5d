// The layout prefabs the builder files for 4:3 tablets, each seen through its screen's camera on a
// 1024x768 screen: the title's menu and the store through the camera they carry (the store's
// backdrop, which the store takes on as its host, through the store's), the sector map's panels
// through the map's UI root, which shows the flow screen's interface height on every screen, and
// the display's panels through the display's camera, which shows the flow screen's 320 points.
// Every widget lies inside the screen, and the flow's layout folder files prefabs of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/EnemyTags.h"
#include "Tests/Managed/Game/ScreenPrefabFixture.h"
#include "Tools/DataBuilder/BattleHud.h"
#include "Tools/DataBuilder/GameFlowPoints.h"
#include "Tools/DataBuilder/TitleScene.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using OrvexEngine::Vector3;

constexpr float kTabletAspect = 1024.0f / 768.0f;
// The tablet's layouts are 360 points high. A widget may reach a point past the screen's edge, as
// the flow's own map layout lets the store button's badge do by half a point.
constexpr float kTabletLayoutHeight = 360.0f;

std::string LayoutPath(const char* suffix, const char* name) { return std::string(suffix) + Names::kLayoutPathSeparator + name; }

ScriptRef<OrvexEngine::GameObject> Managed(GameObject& object) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
}

// What a screen shows of a prefab: half its width and height about a centre, in the prefab's world.
struct View {
    Vector3 centre;
    float halfWidth = 0.0f, halfHeight = 0.0f;
    float Point() const { return 2.0f * halfHeight / kTabletLayoutHeight; }
};
View ViewOfHalfHeight(float halfHeight) { return {Vector3(0, 0, 0), halfHeight * kTabletAspect, halfHeight}; }

// The view of the one camera the prefab carries, on the tablet's screen; false when it carries none.
bool OwnCameraView(GameObject& prefab, View& view) {
    // The store's camera waits under its hidden root.
    const auto cameras = Managed(prefab)->GetComponentsInChildren<OrvexEngine::Camera>(true);
    if (cameras->GetLength() != 1 || !cameras->Get(0)->get_orthographic()) return false;
    view = ViewOfHalfHeight(cameras->Get(0)->get_orthographicSize());
    view.centre = cameras->Get(0)->get_transform()->get_position();
    return true;
}

// The widget's rectangle (its local place, pivot and size scaled by its local scale, as anchors
// read it) in the prefab's world, as its four corners.
std::vector<Vector3> WorldCorners(const ScriptRef<UIToolkit::UIWidget>& widget) {
    const ScriptRef<OrvexEngine::Transform> transform = widget->get_transform();
    const Vector3 scale = transform->get_localScale(), place = transform->get_localPosition();
    const OrvexEngine::Vector2 size = widget->get_relativeSize(), pivot = widget->get_pivotOffset();
    const float x = place.x + pivot.x * size.x * scale.x, y = place.y + (pivot.y - 1.0f) * size.y * scale.y;
    const float width = size.x * scale.x, height = size.y * scale.y;
    const ScriptRef<OrvexEngine::Transform> parent = transform->get_parent();
    std::vector<Vector3> corners;
    for (const Vector3& corner : {Vector3(x, y, place.z), Vector3(x + width, y, place.z), Vector3(x, y + height, place.z),
                                  Vector3(x + width, y + height, place.z)})
        corners.push_back(parent ? parent->TransformPoint(corner) : corner);
    return corners;
}

class TabletLayoutTest : public OrvexTest::ScreenPrefabFixture {
protected:
    void SetUp() override {
        ScreenPrefabFixture::SetUp();
        ASSERT_TRUE(build->AddScreens());
    }

    // The tags start from the engine's own, whatever an earlier test left; the screens add the project's.
    OrvexTest::EnemyTags tags;
};

TEST_F(TabletLayoutTest, EveryWidgetOfEveryTabletLayoutShowsInsideA4x3ScreenThroughItsScreensCamera) {
    View store;
    GameObject* tabletStore = build->Resource(LayoutPath(Names::kLayout4x3, Names::kMapStorePrefab));
    ASSERT_TRUE(tabletStore != nullptr && OwnCameraView(*tabletStore, store));
    // The map's and the display's panels lie at their root's origin, which the screen centres.
    const View map = ViewOfHalfHeight(float(kFlowInterfaceHeight) / 2.0f);
    const View display = ViewOfHalfHeight(float(kFlowScreenHeight) / 2.0f / BattleFlowPanelScale());
    const std::map<std::string, View> viewOf = {
        {Names::kMapStoreBackdropPrefab, store},  {Names::kMapPlanetPanelPrefab, map},      {Names::kMapMenuBarPrefab, map},
        {Names::kMapAwardBannerPrefab, map},      {Names::kMapOverlayPrefab, map},          {Names::kHudNoticeResource, display},
        {Names::kHudPausePanelResource, display}, {Names::kHudLevelCompleteResource, display}, {Names::kHudRetryPanelResource, display},
        {Names::kHudPauseDetailResource, display}, {Names::kHudHintPopupResource, display}};
    std::vector<std::string> names = {kTitleMenuLayout, Names::kMapStorePrefab};
    for (const auto& [name, view] : viewOf) names.push_back(name);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        GameObject* tablet = build->Resource(LayoutPath(Names::kLayout4x3, name.c_str()));
        ASSERT_NE(tablet, nullptr);
        // The flow's screens keep a layout of their own.
        EXPECT_NE(build->Resource(LayoutPath(Names::kLayoutDefault, name.c_str())), tablet);
        View view;
        if (!OwnCameraView(*tablet, view)) {
            ASSERT_EQ(viewOf.count(name), 1u);
            view = viewOf.at(name);
        }
        const auto widgets = Managed(*tablet)->GetComponentsInChildren<UIToolkit::UIWidget>(true);
        ASSERT_GT(widgets->GetLength(), 0);
        for (int32_t i = 0; i < widgets->GetLength(); ++i) {
            const ScriptRef<UIToolkit::UIWidget> widget = widgets->Get(i);
            for (const Vector3& corner : WorldCorners(widget)) {
                EXPECT_LE(std::fabs(corner.x - view.centre.x), view.halfWidth + view.Point()) << ToUtf8(widget->get_transform()->get_parent()->get_name()) << "/" << ToUtf8(widget->get_gameObject()->get_name());
                EXPECT_LE(std::fabs(corner.y - view.centre.y), view.halfHeight + view.Point()) << ToUtf8(widget->get_transform()->get_parent()->get_name()) << "/" << ToUtf8(widget->get_gameObject()->get_name());
            }
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID
