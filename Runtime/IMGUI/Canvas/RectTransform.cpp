/*
 * Lays out a rectangle from its parent's rectangle, two anchors, a position, a size and a pivot,
 * and moves the Transform to the pivot point. Setters store a value and call ApplyRect, which
 * updates this rectangle, then the child rectangles that depend on it, and finally broadcasts the
 * change. The cached rectangle is relative to the pivot, which is the Transform's local origin, so
 * children can use it directly as their parent space. Hooks installed by InitializeClass carry
 * size and place across a change of parent.
 */
#include "Runtime/IMGUI/Canvas/RectTransform.h"

#include <cstring>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Graphics/SpriteRenderer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kVector2fMetaFlags = 0x200000;

// The sprite renderer (exact class) on the object, and the size and pivot box of its sprite.
bool SpriteShapeOfRenderer(GameObject& gameObject, UI::SpriteShape& shape) {
    auto* renderer = static_cast<SpriteRenderer*>(gameObject.QueryComponentExactClassID(kClassSpriteRenderer));
    if (renderer == nullptr) return false;
    const Sprite* sprite = renderer->GetSprite();
    // FitToSprite tells three cases apart: false means no sprite renderer, true without resolves
    // means a renderer with no sprite, and true with resolves means the shape is filled in.
    shape.resolves = sprite != nullptr;
    if (sprite == nullptr) return true;
    shape.pixelWidth = sprite->GetRect().width;
    shape.pixelHeight = sprite->GetRect().height;
    shape.pixelsToUnits = sprite->GetPixelsToUnits();
    const AABB bounds = sprite->GetBounds(0, 0);
    shape.boundsCentre = bounds.m_Center;
    shape.boundsExtent = bounds.m_Extent;
    return true;
}

// Called without a null check; SetSpriteRendererQuery keeps that valid by putting the default back
// when given null.
UI::SpriteRendererQuery s_SpriteRendererQuery = &SpriteShapeOfRenderer;

// Holds a reference, so a transfer that reads writes straight into the component's own field.
struct SavedVector2 {
    Vector2f& value;
    static const char* GetTypeString() { return "Vector2f"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(value.x, "x");
        transfer.Transfer(value.y, "y");
    }
};

template <class TransferFunction>
void TransferVector2(TransferFunction& transfer, Vector2f& value, const char* name) {
    SavedVector2 saved{value};
    transfer.Transfer(saved, name, kVector2fMetaFlags);
}

// Moving a Transform does not by itself recompute its rectangle. UpdateRect moves Transforms too,
// so a handler that laid out again would be entered from within a layout.
void IgnoreTransformChanged(void*, int, MessageData&) {}

void BroadcastToHierarchy(UI::RectTransform& rect, const MessageIdentifier& message) {
    GameObject* gameObject = rect.GetGameObjectPtr();
    Transform* transform = gameObject != nullptr ? gameObject->GetTransformPtr() : nullptr;
    if (transform == nullptr) return;
    MessageData data;
    transform->BroadcastMessageToHierarchy(message, data);
}

// Each child's rectangle, then its own children's when it changed, on a stack of its own rather
// than a call per level, so that a hierarchy of any depth is laid out.
void UpdateChildRects(Transform& transform) {
    struct Level {
        Transform* transform;
        int next;
    };
    dynamic_array<Level> levels(kMemTempAlloc);
    levels.push_back(Level{&transform, 0});
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next >= level.transform->GetChildrenCount()) {
            levels.pop_back();
            continue;
        }
        // next must advance before the push below, because push_back can move the array and leave
        // level dangling.
        Transform* child = level.transform->GetChild(level.next++);
        UI::RectTransform* rect = child != nullptr ? UI::RectTransformOf(child->GetGameObjectPtr()) : nullptr;
        // A child that only moved is not descended into: its own children are placed relative to
        // its pivot, so their layout still holds. A child without a rectangle ends the walk on
        // that branch.
        if (rect != nullptr && (rect->UpdateRect() & UI::RectTransform::kChangedRect)) levels.push_back(Level{child, 0});
    }
}

// The re-parent scratch record carries the old rectangle.
static_assert(sizeof(Rectf) == 16, "the rectangle fills the re-parent scratch record");

// Only the rectangle goes into the scratch bytes; AfterReparent is handed the world position as an
// argument.
void BeforeReparent(Component& component, const Vector3f&, uint8_t scratch[16]) {
    Rectf rect;
    Vector3f position;
    static_cast<UI::RectTransform&>(component).GetRectAndPosition(rect, position);
    std::memcpy(scratch, &rect, sizeof(rect));
}

void AfterReparent(Component& component, const Vector3f& worldPosition, const uint8_t scratch[16]) {
    Rectf rect;
    std::memcpy(&rect, scratch, sizeof(rect));
    static_cast<UI::RectTransform&>(component).KeepRectOnReparent(worldPosition, rect);
}

const RectTransformReparentHooks s_ReparentHooks{&BeforeReparent, &AfterReparent};

}}  // namespace ::ORVEX_FILE_ID

namespace UI {

void SetSpriteRendererQuery(SpriteRendererQuery query) {
    ORVEX_FILE_ID::s_SpriteRendererQuery = query != nullptr ? query : &ORVEX_FILE_ID::SpriteShapeOfRenderer;
}

RectTransform* RectTransformOf(GameObject* gameObject) {
    return gameObject != nullptr ? static_cast<RectTransform*>(gameObject->QueryComponentDerived(kClassRectTransform))
                                 : nullptr;
}

RectTransform::RectTransform(MemoryLabel label) : Component(label) { Reset(); }

// Writes the fields directly, so no layout runs here. Both anchors sit at the parent's middle,
// which makes the size delta the actual size, 100 by 100.
void RectTransform::Reset() {
    m_AnchorMin = Vector2f(0.5f, 0.5f);
    m_AnchorMax = Vector2f(0.5f, 0.5f);
    m_Position = Vector2f(0.0f, 0.0f);
    m_SizeDelta = Vector2f(100.0f, 100.0f);
    m_Pivot = Vector2f(0.5f, 0.5f);
}

void RectTransform::ResetWithAuthoredDefaults() { FitToSprite(); }

void RectTransform::FitToSprite() {
    SpriteShape sprite;
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !ORVEX_FILE_ID::s_SpriteRendererQuery(*gameObject, sprite))
        return;
    if (!sprite.resolves) {
        SetSizeDelta(Vector2f(1.0f, 1.0f));
        return;
    }
    // Pixels to units: 200 by 100 pixels at 100 pixels per unit give 2 by 1.
    const Vector2f size(sprite.pixelWidth / sprite.pixelsToUnits, sprite.pixelHeight / sprite.pixelsToUnits);
    SetSizeDelta(size);
    // A zero size would divide by zero below, so the pivot stays as it was.
    if (size.x == 0.0f || size.y == 0.0f) return;
    const Vector3f& c = sprite.boundsCentre;
    const Vector3f& e = sprite.boundsExtent;
    // Puts the pivot where the sprite's origin lies within its bounds. With size (2, 1), centre
    // (0.5, 0) and extent (1, 0.5), the lower corner is (-0.5, -0.5) and the pivot becomes (0.25,
    // 0.5).
    SetPivot(Vector2f(-(c.x - e.x) / size.x, -(c.y - e.y) / size.y));
}

void RectTransform::FinishLoad(int awakeMode) {
    Component::FinishLoad(awakeMode);
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr) return;
    // Attaching a new component activates it before its creation step; laying it out then would
    // move the object before the creation step reads where it is.
    if (awakeMode == kAwakeFromActivation && m_CachedRect == Rectf()) return;
    Transform* transform = gameObject->GetTransformPtr();
    // An instantiated object takes its position from the Transform. This must precede ApplyRect,
    // which overwrites the Transform's x and y.
    if ((awakeMode & kAwakeFromInstantiate) && transform != nullptr)
        m_Position = Vector2f(transform->GetLocalPosition().x, transform->GetLocalPosition().y);
    ApplyRect();
}

void RectTransform::Deactivate(int operation) {
    if (operation == 2) ORVEX_FILE_ID::BroadcastToHierarchy(*this, kMsgOnRectTransformRemoved);
}

const Rectf& RectTransform::GetRect() {
    // A default rectangle stands for "not laid out yet". This path can move the Transform, but it
    // neither updates children nor broadcasts.
    if (m_CachedRect == Rectf()) UpdateRect();
    return m_CachedRect;
}

// The result is in the parent's local space. Without a parent rectangle, the anchors act on a
// default one. For a parent of (-400, -300, 800, 600), anchors (0, 0) and (1, 1), position 0, size
// delta (-20, -20) and pivot (0.5, 0.5), the result is (-390, -290, 780, 580): a margin of 10 on
// each side.
Rectf RectTransform::ComputeRect() {
    Rectf parent;
    GameObject* gameObject = GetGameObjectPtr();
    Transform* transform = gameObject != nullptr ? gameObject->GetTransformPtr() : nullptr;
    Transform* parentTransform = transform != nullptr ? transform->GetParent() : nullptr;
    if (RectTransform* parentRect = parentTransform != nullptr ? RectTransformOf(parentTransform->GetGameObjectPtr()) : nullptr)
        parent = parentRect->GetRect();
    const float ax0 = parent.x + parent.width * m_AnchorMin.x;
    const float ay0 = parent.y + parent.height * m_AnchorMin.y;
    const float ax1 = parent.x + parent.width * m_AnchorMax.x;
    const float ay1 = parent.y + parent.height * m_AnchorMax.y;
    return Rectf(ax0 + m_Position.x - m_SizeDelta.x * m_Pivot.x, ay0 + m_Position.y - m_SizeDelta.y * m_Pivot.y,
                 m_SizeDelta.x + (ax1 - ax0), m_SizeDelta.y + (ay1 - ay0));
}

// Returns which of the two results changed: the Transform's place, the pivot-relative rectangle,
// or both. Children and listeners are left to the caller.
int RectTransform::UpdateRect() {
    const Rectf r = ComputeRect();
    const float px = r.x + r.width * m_Pivot.x;
    const float py = r.y + r.height * m_Pivot.y;
    int bits = 0;
    GameObject* gameObject = GetGameObjectPtr();
    if (Transform* transform = gameObject != nullptr ? gameObject->GetTransformPtr() : nullptr) {
        Vector3f local = transform->GetLocalPosition();
        // Writes only on a real difference, so an unchanged layout does not touch the Transform; z
        // is kept.
        if (local.x != px || local.y != py) {
            local.x = px;
            local.y = py;
            transform->SetLocalPositionWithMask(local, kChangePosition | kChangeByRectTransform);
            bits |= kMovedTransform;
        }
    }
    // Subtracting the pivot point makes this independent of position: moving the object by 50 sets
    // kMovedTransform but leaves the rectangle, and so the children, alone.
    const Rectf cached(r.x - px, r.y - py, r.width, r.height);
    if (!(cached == m_CachedRect)) {
        m_CachedRect = cached;
        bits |= kChangedRect;
    }
    return bits;
}

void RectTransform::ApplyRect() {
    const int bits = UpdateRect();
    GameObject* gameObject = GetGameObjectPtr();
    Transform* transform = gameObject != nullptr ? gameObject->GetTransformPtr() : nullptr;
    if ((bits & kChangedRect) && transform != nullptr) ORVEX_FILE_ID::UpdateChildRects(*transform);
    // Comes after the children are laid out, so receivers find their new rectangles. A mere move
    // is broadcast too.
    if (bits != 0) ORVEX_FILE_ID::BroadcastToHierarchy(*this, kMsgOnRectTransformDimensionsChange);
}

void RectTransform::GetRectAndPosition(Rectf& rect, Vector3f& worldPosition) {
    // Has to come before the position is read, since a first layout can move the Transform.
    rect = GetRect();
    GameObject* gameObject = GetGameObjectPtr();
    Transform* transform = gameObject != nullptr ? gameObject->GetTransformPtr() : nullptr;
    worldPosition = transform != nullptr ? transform->GetPosition() : Vector3f();
}

void RectTransform::KeepRectOnReparent(const Vector3f& oldWorldPosition, const Rectf& oldRect) {
    GameObject* gameObject = GetGameObjectPtr();
    Transform* transform = gameObject != nullptr ? gameObject->GetTransformPtr() : nullptr;
    if (transform == nullptr) return;
    // Measures the rectangle under the new parent. Size is size delta plus anchor span, so adding
    // the difference restores the old size: if 100 wide became 300, the delta drops by 200.
    UpdateRect();
    m_SizeDelta.x += oldRect.width - m_CachedRect.width;
    m_SizeDelta.y += oldRect.height - m_CachedRect.height;
    // The new size delta can shift the pivot point, so the Transform is placed again before the
    // distance to the old position is taken.
    UpdateRect();
    const Vector3f d = oldWorldPosition - transform->GetPosition();
    Transform* parent = transform->GetParent();
    const Matrix4x4f m = (parent != nullptr ? parent : transform)->GetWorldToLocalMatrix();
    // Turns the world offset into the parent's space. It is a direction, so the matrix's
    // translation is left out. The local position contains m_Position as a plain sum, so the
    // offset can be added as it is.
    m_Position.x += m.Get(0, 0) * d.x + m.Get(0, 1) * d.y + m.Get(0, 2) * d.z;
    m_Position.y += m.Get(1, 0) * d.x + m.Get(1, 1) * d.y + m.Get(1, 2) * d.z;
    ApplyRect();
}

// Setting an equal value costs no layout and sends no message. The field is stored first because
// ApplyRect reads it through ComputeRect.
void RectTransform::SetAndApply(Vector2f& field, const Vector2f& value) {
    if (field.x == value.x && field.y == value.y) return;
    field = value;
    ApplyRect();
}

void RectTransform::SetAnchorMin(const Vector2f& value) { SetAndApply(m_AnchorMin, value); }
void RectTransform::SetAnchorMax(const Vector2f& value) { SetAndApply(m_AnchorMax, value); }
void RectTransform::SetPosition(const Vector2f& value) { SetAndApply(m_Position, value); }
void RectTransform::SetSizeDelta(const Vector2f& value) { SetAndApply(m_SizeDelta, value); }
void RectTransform::SetPivot(const Vector2f& value) { SetAndApply(m_Pivot, value); }

void RectTransform::RegisterClass() {
    // The base class has to be in the registry before a class that names it as its parent.
    if (Object::ClassIDToRTTI(kClassComponent) == nullptr) Component::RegisterClass();
    Object::RegisterClass(kClassRectTransform, kClassComponent, "RectTransform", sizeof(RectTransform),
                          &ProduceObject<RectTransform>, false);
}

void RectTransform::InitializeClass() {
    RegisterMessageHandler(kClassRectTransform, kMsgOnTransformChanged, &ORVEX_FILE_ID::IgnoreTransformChanged,
                           kMsgOnTransformChanged.parameterKind);
    SetRectTransformReparentHooks(&ORVEX_FILE_ID::s_ReparentHooks);
}

template <class TransferFunction>
void RectTransform::Transfer(TransferFunction& transfer) {
    // Base data goes first, and this order and these names define the saved layout. The cached
    // rectangle is not saved; FinishLoad computes it from these five values.
    Component::Transfer(transfer);
    ORVEX_FILE_ID::TransferVector2(transfer, m_AnchorMin, "m_AnchorMin");
    ORVEX_FILE_ID::TransferVector2(transfer, m_AnchorMax, "m_AnchorMax");
    ORVEX_FILE_ID::TransferVector2(transfer, m_Position, "m_Position");
    ORVEX_FILE_ID::TransferVector2(transfer, m_SizeDelta, "m_SizeDelta");
    ORVEX_FILE_ID::TransferVector2(transfer, m_Pivot, "m_Pivot");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(RectTransform)

}  // namespace UI

ORVEX_REGISTER_CLASS_CALLBACKS(RectTransform, kClassRectTransform, &UI::RectTransform::RegisterClass,
                               &UI::RectTransform::InitializeClass, nullptr, nullptr)
