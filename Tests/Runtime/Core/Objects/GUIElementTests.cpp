/*
 * Exercises GUIElement through a small concrete subclass that is registered as a class of its own,
 * so it can be produced and attached to a game object like other components. The tests cover the
 * hit test against a screen rectangle, the queue of enable and disable changes, and the refusal to
 * produce the abstract base. The change queue is shared across the process, so the test that reads
 * it clears it before and after.
 */
#include <gtest/gtest.h>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GUIElement.h"
#include "Tests/Runtime/Core/Objects/SceneBuilder.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kClassTestGUIElement = 228;

class TestGUIElement : public GUIElement {
public:
    explicit TestGUIElement(MemoryLabel label) : GUIElement(label) {}
    int GetClassID() const override { return kClassTestGUIElement; }
    void RenderGUIElement(const Rectf&) override {}
    Rectf GetScreenRect(const Rectf&) override { return rect; }

    // GetScreenRect hands this back whatever rectangle it is given, so a test places the element
    // by assigning it.
    Rectf rect;
};

void RegisterTestGUIElement() {
    // Registers the base first when nothing has done so yet, since the next call names it as
    // parent. An existing registration is left alone.
    if (Object::ClassIDToRTTI(kClassGUIElement) == nullptr) GUIElement::RegisterClass();
    Object::RegisterClass(kClassTestGUIElement, kClassGUIElement, "TestGUIElement", sizeof(TestGUIElement),
                          &ProduceObject<TestGUIElement>, false);
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_REGISTER_CLASS_CALLBACKS(TestGUIElement, ORVEX_FILE_ID::kClassTestGUIElement,
                               &ORVEX_FILE_ID::RegisterTestGUIElement, nullptr, nullptr, nullptr)

namespace { namespace ORVEX_FILE_ID {

TEST(GUIElement, HitTestIncludesTheLeftAndBottomEdgesOnly) {
    struct Case {
        Rectf rect;
        Vector2f point;
        bool inside;
    };
    // Rectangles are x, y, width, height: 10 + 30 puts the right edge at 40 and 20 + 40 the top
    // edge at 60, and points on those two edges are outside.
    const Case cases[] = {
        {{10, 20, 30, 40}, {10, 20}, true},   // left-bottom corner
        {{10, 20, 30, 40}, {39.9f, 59.9f}, true},
        {{10, 20, 30, 40}, {40, 30}, false},  // right edge
        {{10, 20, 30, 40}, {20, 60}, false},  // top edge
        {{10, 20, 30, 40}, {9.9f, 30}, false},
        {{10, 20, 0, 40}, {10, 30}, false},   // no width, no point
    };
    OrvexTest::SceneBuilder scene;
    GameObject& g = scene.Make("Label");
    auto& element = scene.Add<TestGUIElement>(g, kClassTestGUIElement);
    for (const Case& c : cases) {
        element.rect = c.rect;
        EXPECT_EQ(HitTest(element, c.point, Rectf()), c.inside) << c.point.x << "," << c.point.y;
    }
}

TEST(GUIElement, EnablingAndDisablingQueueTheirChangesInOrder) {
    OrvexTest::SceneBuilder scene;
    GameObject& g = scene.Make("Label");
    // Drops changes queued earlier, so the two counted below come from the Add and the SetEnabled
    // alone.
    GetPendingGUIElementChanges().clear();
    auto& element = scene.Add<TestGUIElement>(g, kClassTestGUIElement);
    EXPECT_TRUE(element.GetEnabled());
    element.SetEnabled(false);
    const int id = element.GetInstanceID();
    const std::vector<GUIElementChange>& changes = GetPendingGUIElementChanges();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(changes[0].add);
    EXPECT_EQ(changes[0].instanceID, id);
    EXPECT_FALSE(changes[1].add);
    EXPECT_EQ(changes[1].instanceID, id);
    GetPendingGUIElementChanges().clear();
}

TEST(GUIElement, IsAnAbstractBehaviour) {
    EXPECT_TRUE(Object::IsDerivedFromClassID(kClassGUIElement, kClassBehaviour));
    EXPECT_EQ(Object::Produce(kClassGUIElement, 0, kMemBaseObject, kCreateDefault), nullptr);
}

}}  // namespace ::ORVEX_FILE_ID
