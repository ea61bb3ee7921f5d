// The layout prefabs the builder files for 4:3 tablets that carry their screen's camera (the title's
// menu and the store): seen through that camera on a 1024x768 screen, every widget lies inside the
// screen, and the flow's layout folder files prefabs of their own for the flow's 3:2 screen.
#include <gtest/gtest.h>

#include <cmath>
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
#include "Tools/DataBuilder/TitleScene.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using OrvexEngine::Vector3;

constexpr float kTabletWidth = 1024.0f;
constexpr float kTabletHeight = 768.0f;
// A widget may touch the screen's edge.
constexpr float kEdgeTolerance = 0.01f;

std::string LayoutPath(const char* suffix, const char* name) { return std::string(suffix) + Names::kLayoutPathSeparator + name; }

ScriptRef<OrvexEngine::GameObject> Managed(GameObject& object) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
}

// The widget's rectangle (its local place, pivot and size scaled by its local scale, as anchors
// read it) in the world, as its four corners.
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

TEST_F(TabletLayoutTest, EveryWidgetOfATabletLayoutWithItsCameraShowsInsideA4x3Screen) {
    for (const char* name : {kTitleMenuLayout, Names::kMapStorePrefab}) {
        SCOPED_TRACE(name);
        GameObject* tablet = build->Resource(LayoutPath(Names::kLayout4x3, name));
        ASSERT_NE(tablet, nullptr);
        // The flow's screens keep a layout of their own.
        EXPECT_NE(build->Resource(LayoutPath(Names::kLayoutDefault, name)), tablet);
        const ScriptRef<OrvexEngine::GameObject> root = Managed(*tablet);
        // The store's camera waits under its hidden root.
        const auto cameras = root->GetComponentsInChildren<OrvexEngine::Camera>(true);
        ASSERT_EQ(cameras->GetLength(), 1);
        const ScriptRef<OrvexEngine::Camera> camera = cameras->Get(0);
        ASSERT_TRUE(camera->get_orthographic());
        const Vector3 eye = camera->get_transform()->get_position();
        const float halfHeight = camera->get_orthographicSize(), halfWidth = halfHeight * kTabletWidth / kTabletHeight;
        const auto widgets = root->GetComponentsInChildren<UIToolkit::UIWidget>(true);
        ASSERT_GT(widgets->GetLength(), 0);
        for (int32_t i = 0; i < widgets->GetLength(); ++i) {
            const ScriptRef<UIToolkit::UIWidget> widget = widgets->Get(i);
            for (const Vector3& corner : WorldCorners(widget)) {
                EXPECT_LE(std::fabs(corner.x - eye.x), halfWidth + kEdgeTolerance) << ToUtf8(widget->get_gameObject()->get_name());
                EXPECT_LE(std::fabs(corner.y - eye.y), halfHeight + kEdgeTolerance) << ToUtf8(widget->get_gameObject()->get_name());
            }
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID
