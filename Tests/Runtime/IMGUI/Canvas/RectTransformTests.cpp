// Rect transforms laying their rectangles out in their parents' and keeping the transform at the
// pivot point; the fit to a sprite.
#include <gtest/gtest.h>

#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/SpriteRenderer.h"
#include "Tests/Support/DirectHierarchyLinks.h"
#include "Tests/Runtime/IMGUI/Canvas/CanvasTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Checks each field on its own without stopping, so one wrong edge does not hide the others. x and
// y are the lower left corner measured from the rectangle's own pivot point, not from the parent:
// 100 wide with the pivot in the middle starts at -50.
void ExpectRect(const Rectf& rect, float x, float y, float width, float height) {
    EXPECT_FLOAT_EQ(rect.x, x);
    EXPECT_FLOAT_EQ(rect.y, y);
    EXPECT_FLOAT_EQ(rect.width, width);
    EXPECT_FLOAT_EQ(rect.height, height);
}

// The answer given for whichever object is asked about, so a test sets both of these before it
// adds a rect transform.
UI::SpriteShape s_Sprite;
bool s_HasSpriteRenderer = false;

bool StandInSpriteRenderer(GameObject&, UI::SpriteShape& shape) {
    shape = s_Sprite;
    return s_HasSpriteRenderer;
}

class RectTransformLayout : public CanvasTest {};

TEST_F(RectTransformLayout, ADefaultRectSitsAtItsParentsCentre) {
    GameObject& parent = MakeObject("parent");
    UI::RectTransform& parentRect = AddRectTransform(parent);
    ExpectRect(parentRect.GetRect(), -50, -50, 100, 100);
    GameObject& child = MakeObject("child", &parent);
    UI::RectTransform& rect = AddRectTransform(child);
    ExpectRect(rect.GetRect(), -50, -50, 100, 100);
    EXPECT_EQ(TransformOf(child).GetLocalPosition(), Vector3f(0, 0, 0));

    // Stretched over the whole parent: the same rectangle, the transform at its centre.
    rect.SetAnchorMin(Vector2f(0, 0));
    rect.SetAnchorMax(Vector2f(1, 1));
    // Between anchors at the parent's corners the size is the parent's plus the size delta. The
    // default delta of 100 would make the child 200 wide here, so it has to go to zero.
    rect.SetSizeDelta(Vector2f(0, 0));
    ExpectRect(rect.GetRect(), -50, -50, 100, 100);
    EXPECT_EQ(TransformOf(child).GetLocalPosition(), Vector3f(0, 0, 0));

    // A stretched child grows with its parent; moving the parent moves no child rectangle.
    parentRect.SetSizeDelta(Vector2f(200, 40));
    ExpectRect(rect.GetRect(), -100, -20, 200, 40);
    parentRect.SetPosition(Vector2f(7, 9));
    EXPECT_EQ(TransformOf(parent).GetLocalPosition(), Vector3f(7, 9, 0));
    ExpectRect(rect.GetRect(), -100, -20, 200, 40);
    EXPECT_EQ(TransformOf(child).GetLocalPosition(), Vector3f(0, 0, 0));

    // The pivot point follows the pivot.
    rect.SetPivot(Vector2f(0, 0));
    // With the anchors at the parent's corners, a pivot of (0, 0) puts the transform on the
    // parent's lower left corner, and the same rectangle then starts at 0 from it.
    EXPECT_EQ(TransformOf(child).GetLocalPosition(), Vector3f(-100, -20, 0));
    ExpectRect(rect.GetRect(), 0, 0, 200, 40);
}

// Each level stretched over its parent: a new size of the top reaches the bottom, however deep.
TEST_F(RectTransformLayout, ANewSizeReachesTheBottomOfAHierarchyThreeHundredThousandLevelsDeep) {
    // Deep enough that a layout pass taking a stack frame for each level would risk running out of
    // stack.
    constexpr int kDepth = 300000;
    GameObject& top = MakeObject("top");
    UI::RectTransform& topRect = AddRectTransform(top);
    GameObject* parent = &top;
    UI::RectTransform* bottom = &topRect;
    for (int i = 0; i < kDepth; ++i) {
        GameObject* child = CreateGameObject("level", "Transform", nullptr);
        LinkUnder(TransformOf(*child), TransformOf(*parent));
        UI::RectTransform& rect = AddRectTransform(*child);
        rect.SetAnchorMin(Vector2f(0, 0));
        rect.SetAnchorMax(Vector2f(1, 1));
        rect.SetSizeDelta(Vector2f(0, 0));
        parent = child;
        bottom = &rect;
    }
    topRect.SetSizeDelta(Vector2f(200, 40));
    ExpectRect(bottom->GetRect(), -100, -20, 200, 40);
}

TEST_F(RectTransformLayout, ARectAddedByCodeKeepsTheObjectWhereItIs) {
    GameObject& object = MakeObject("object");
    TransformOf(object).SetLocalPosition(Vector3f(3, 4, 5));
    UI::RectTransform& rect = AddRectTransform(object);
    // Without a parent the position is the local x and y. It has no z, so the 5 has to survive in
    // the transform.
    EXPECT_EQ(rect.GetPosition().x, 3.0f);
    EXPECT_EQ(rect.GetPosition().y, 4.0f);
    EXPECT_EQ(TransformOf(object).GetLocalPosition(), Vector3f(3, 4, 5));
}

TEST_F(RectTransformLayout, ReparentingWithTheWorldPositionKeptKeepsTheRectangle) {
    GameObject& from = MakeObject("from");
    AddRectTransform(from).SetSizeDelta(Vector2f(40, 40));
    GameObject& to = MakeObject("to");
    UI::RectTransform& toRect = AddRectTransform(to);
    toRect.SetPosition(Vector2f(30, 10));
    GameObject& child = MakeObject("child", &from);
    UI::RectTransform& rect = AddRectTransform(child);
    rect.SetAnchorMin(Vector2f(0, 0));
    rect.SetAnchorMax(Vector2f(1, 1));
    rect.SetSizeDelta(Vector2f(0, 0));
    const Vector3f world = TransformOf(child).GetPosition();
    TransformOf(child).SetParent(&TransformOf(to));
    ExpectRect(rect.GetRect(), -20, -20, 40, 40);
    EXPECT_FLOAT_EQ(TransformOf(child).GetPosition().x, world.x);
    EXPECT_FLOAT_EQ(TransformOf(child).GetPosition().y, world.y);
    // The child stays 40 wide with its pivot at world x 0, so its own values take up the
    // difference between the parents: 40 - 100 = -60 for the size delta, and 0 - 30 = -30 from the
    // new parent's centre.
    EXPECT_FLOAT_EQ(rect.GetSizeDelta().x, -60.0f);
    EXPECT_FLOAT_EQ(rect.GetPosition().x, -30.0f);
}

TEST_F(RectTransformLayout, ARectAddedToASpriteTakesTheSpritesSizeAndPivot) {
    UI::SetSpriteRendererQuery(&StandInSpriteRenderer);
    s_HasSpriteRenderer = true;
    // The size is 64 / 100 by 32 / 100 units. The bounds are centred at (0.12, 0.16) from the
    // pivot, which therefore lies left of and below the middle: 0.5 - 0.12 / 0.64 = 0.3125 and 0.5
    // - 0.16 / 0.32 = 0.
    s_Sprite = UI::SpriteShape{true, 64.0f, 32.0f, 100.0f, Vector3f(0.12f, 0.16f, 0), Vector3f(0.32f, 0.16f, 0)};
    UI::RectTransform& fitted = AddRectTransform(MakeObject("sprite"));
    EXPECT_FLOAT_EQ(fitted.GetSizeDelta().x, 0.64f);
    EXPECT_FLOAT_EQ(fitted.GetSizeDelta().y, 0.32f);
    EXPECT_FLOAT_EQ(fitted.GetPivot().x, 0.3125f);
    EXPECT_FLOAT_EQ(fitted.GetPivot().y, 0.0f);

    // A renderer without a sprite gives a unit rectangle; no sprite renderer leaves the defaults.
    s_Sprite.resolves = false;
    EXPECT_EQ(AddRectTransform(MakeObject("empty")).GetSizeDelta().x, 1.0f);
    s_HasSpriteRenderer = false;
    EXPECT_EQ(AddRectTransform(MakeObject("plain")).GetSizeDelta().x, 100.0f);
    // The query outlives this test; left in place, it would answer from these statics for the real
    // sprite renderers of the next one.
    UI::SetSpriteRendererQuery(nullptr);
}

// Gives the new object its instance ID before handing it out. An object that is not then added to
// a game object stays the caller's to destroy.
template <class T>
T* Produce(MemoryLabel label) {
    return static_cast<T*>(Object::AllocateInstanceID(ProduceObjectOnHeap<T>(label)));
}

TEST_F(RectTransformLayout, ARectAddedBesideASpriteRendererFitsItsSprite) {
    Sprite* sprite = Produce<Sprite>(kMemSprites);
    sprite->SetRect(Rectf(0, 0, 64, 32));
    sprite->SetPixelsToUnits(100);
    sprite->SetOffset(Vector2f(12, 16));  // the pivot right of and above the centre
    GameObject& object = MakeObject("sprite");
    SpriteRenderer* renderer = Produce<SpriteRenderer>(kMemRenderer);
    renderer->SetSprite(sprite);
    object.AddComponentInternal(renderer);

    // The fit is taken when the rect transform is added, so the renderer must already be on the
    // object with its sprite set.
    UI::RectTransform& fitted = AddRectTransform(object);
    EXPECT_FLOAT_EQ(fitted.GetSizeDelta().x, 0.64f);
    EXPECT_FLOAT_EQ(fitted.GetSizeDelta().y, 0.32f);
    // The offset moves the pivot itself, so it adds where the bounds' centre subtracted: 0.5 +
    // 0.12 / 0.64 = 0.6875 and 0.5 + 0.16 / 0.32 = 1.
    EXPECT_NEAR(fitted.GetPivot().x, 0.6875f, 1e-5);
    EXPECT_NEAR(fitted.GetPivot().y, 1.0f, 1e-5);

    // Without its sprite the renderer gives a unit rectangle.
    GameObject& bare = MakeObject("bare");
    bare.AddComponentInternal(Produce<SpriteRenderer>(kMemRenderer));
    EXPECT_EQ(AddRectTransform(bare).GetSizeDelta().x, 1.0f);
    // The sprite is no component, so it does not go with the game object that shows it.
    Object::DestroySingleObject(sprite);
}

}}  // namespace ::ORVEX_FILE_ID
