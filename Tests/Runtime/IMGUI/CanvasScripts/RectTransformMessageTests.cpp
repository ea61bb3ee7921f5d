// Scripts on a rect transform's object and below it hear when its rectangle changes and when the
// rect transform is removed.
#include <gtest/gtest.h>

#include <string>

#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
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

}}  // namespace ::ORVEX_FILE_ID
