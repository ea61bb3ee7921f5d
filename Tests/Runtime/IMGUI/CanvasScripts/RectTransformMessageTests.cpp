// Scripts on a rect transform's object and below it hear when its rectangle changes and when the
// rect transform is removed; canvases they make meanwhile leave the root canvases' pass whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/IMGUI/Canvas/Canvas.h"
#include "Runtime/IMGUI/Canvas/RectTransform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/IMGUI/CanvasScripts/RectTransformScripts.h"
#include "Tests/Support/ScriptAttaching.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::RectTransformEvents;
using Events = std::vector<std::string>;

GameObject& MakeWithScript(const char* name, GameObject* parent) {
    GameObject* object = CreateGameObject(name, "Transform", nullptr);
    if (parent != nullptr) object->GetTransformPtr()->SetParent(parent->GetTransformPtr(), 0);
    OrvexTest::AttachScript(*object, Orvex::Script::ScriptClassOf<RectTransformTestScripts::RectEventsScript>::Get());
    return *object;
}

UI::RectTransform& AddRect(GameObject& object) {
    std::string error;
    auto* rect = static_cast<UI::RectTransform*>(AddComponent(object, kClassRectTransform, nullptr, &error));
    EXPECT_NE(rect, nullptr) << error;
    return *rect;
}

// A rect transform and an overlay canvas fitted to the screen.
UI::Canvas* AddOverlayCanvas(GameObject& object) {
    AddRect(object);
    std::string error;
    auto* canvas = static_cast<UI::Canvas*>(AddComponent(object, kClassCanvas, nullptr, &error));
    EXPECT_NE(canvas, nullptr) << error;
    if (canvas == nullptr) return nullptr;
    canvas->SetRenderMode(UI::kRenderModeOverlay);
    canvas->UpdateCanvasRect();
    return canvas;
}

TEST(RectTransformMessages, DimensionChangesAndRemovalReachScriptsBelow) {
    GameObject& parent = MakeWithScript("parent", nullptr);
    MakeWithScript("child", &parent);
    UI::RectTransform& rect = AddRect(parent);
    RectTransformEvents().clear();
    rect.SetSizeDelta(Vector2f(20, 30));
    EXPECT_EQ(RectTransformEvents(), (Events{"parent:OnRectTransformDimensionsChange", "child:OnRectTransformDimensionsChange"}));

    // Nothing changed, nothing sent.
    RectTransformEvents().clear();
    rect.ApplyRect();
    EXPECT_TRUE(RectTransformEvents().empty());

    DestroyObjectHighLevel(&rect);
    EXPECT_EQ(RectTransformEvents(), (Events{"parent:OnRectTransformRemoved", "child:OnRectTransformRemoved"}));
    DestroyObjectHighLevel(&parent, true);
}

// Canvases that a script makes while the root canvases follow the screen join the roots without
// the pass losing its place among the others.
TEST(RectTransformMessages, RootCanvasesMadeWhileTheRootsFollowTheScreenLeaveThePassWhole) {
    if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
    GetScreenManager().SetScreenSize(100.0f, 100.0f);
    std::vector<GameObject*> roots = {&MakeWithScript("first", nullptr), &MakeWithScript("second", nullptr)};
    for (GameObject* root : roots) AddOverlayCanvas(*root);
    std::vector<GameObject*> made;
    OrvexTest::RectTransformDimensionsAction() = [&] {
        if (!made.empty()) return;
        for (int i = 0; i < 32; ++i) {
            made.push_back(CreateGameObject("made", "Transform", nullptr));
            AddOverlayCanvas(*made.back());
        }
    };
    GetScreenManager().SetScreenSize(200.0f, 150.0f);
    UI::Canvas::UpdateRootCanvasRects();
    OrvexTest::RectTransformDimensionsAction() = nullptr;
    ASSERT_EQ(made.size(), 32u);
    made.insert(made.end(), roots.begin(), roots.end());
    for (GameObject* object : made) EXPECT_EQ(UI::RectTransformOf(object)->GetSizeDelta(), Vector2f(200.0f, 150.0f));
    for (GameObject* object : made) DestroyObjectHighLevel(object, true);
}

// A script that hears its root canvas take the screen's size may destroy that canvas, while the
// roots follow the screen or when the canvas is enabled again: the fitting stops there and the
// other roots are still fitted.
TEST(RectTransformMessages, ARootCanvasThatAScriptDestroysWhileItFollowsTheScreenStopsThere) {
    if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
    for (const bool enabling : {false, true}) {
        SCOPED_TRACE(enabling ? "enabled again" : "following the screen");
        GetScreenManager().SetScreenSize(100.0f, 100.0f);
        GameObject* doomed = CreateGameObject("doomed", "Transform", nullptr);
        UI::Canvas* canvas = AddOverlayCanvas(*doomed);
        ASSERT_NE(canvas, nullptr);
        MakeWithScript("listener", doomed);
        GameObject& kept = *CreateGameObject("kept", "Transform", nullptr);
        AddOverlayCanvas(kept);
        if (enabling) canvas->SetEnabled(false);
        const int doomedID = doomed->GetInstanceID();
        OrvexTest::RectTransformDimensionsAction() = [&] {
            if (Object* object = Object::IDToPointer(doomedID)) DestroyObjectHighLevel(object, true);
        };
        GetScreenManager().SetScreenSize(200.0f, 150.0f);
        if (enabling) canvas->SetEnabled(true);
        UI::Canvas::UpdateRootCanvasRects();
        OrvexTest::RectTransformDimensionsAction() = nullptr;
        EXPECT_EQ(Object::IDToPointer(doomedID), nullptr);
        EXPECT_EQ(UI::RectTransformOf(&kept)->GetSizeDelta(), Vector2f(200.0f, 150.0f));
        DestroyObjectHighLevel(&kept, true);
    }
}

}}  // namespace ::ORVEX_FILE_ID
