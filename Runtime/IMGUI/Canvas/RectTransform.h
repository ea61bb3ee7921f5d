// Gives a game object a rectangle laid out inside its parent's: anchors as fractions of the
// parent rectangle, a position, a size delta and a pivot. The object's local x and y follow the
// pivot point; size changes run down the hierarchy and scripts hear about every change.
#pragma once
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/Component.h"

namespace UI {

class RectTransform : public Component {
public:
    enum UpdateBits { kMovedTransform = 1, kChangedRect = 2 };

    explicit RectTransform(MemoryLabel label);

    void Reset() override;
    void ResetWithAuthoredDefaults() override;
    void FinishLoad(int awakeMode) override;
    void Deactivate(int operation) override;
    int GetClassID() const override { return kClassRectTransform; }

    // Relative to the pivot point; computed on first use.
    const Rectf& GetRect();
    int UpdateRect();
    // Updates this rectangle and its dependants and tells scripts.
    void ApplyRect();
    void GetRectAndPosition(Rectf& rect, Vector3f& worldPosition);
    void KeepRectOnReparent(const Vector3f& oldWorldPosition, const Rectf& oldRect);

    const Vector2f& GetAnchorMin() const { return m_AnchorMin; }
    const Vector2f& GetAnchorMax() const { return m_AnchorMax; }
    const Vector2f& GetPosition() const { return m_Position; }
    const Vector2f& GetSizeDelta() const { return m_SizeDelta; }
    const Vector2f& GetPivot() const { return m_Pivot; }
    // Each applies the rectangle when the value changes.
    void SetAnchorMin(const Vector2f& value);
    void SetAnchorMax(const Vector2f& value);
    void SetPosition(const Vector2f& value);
    void SetSizeDelta(const Vector2f& value);
    void SetPivot(const Vector2f& value);

    static void RegisterClass();
    static void InitializeClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(RectTransform)

private:
    Rectf ComputeRect();
    void SetAndApply(Vector2f& field, const Vector2f& value);
    void FitToSprite();

    Rectf m_CachedRect;
    Vector2f m_AnchorMin;
    Vector2f m_AnchorMax;
    Vector2f m_Position;
    Vector2f m_SizeDelta;
    Vector2f m_Pivot;
};

// What the fit to a sprite needs of a sprite renderer's sprite.
struct SpriteShape {
    bool resolves = false;  // the renderer has a sprite
    float pixelWidth = 0.0f;
    float pixelHeight = 0.0f;
    float pixelsToUnits = 1.0f;
    Vector3f boundsCentre;
    Vector3f boundsExtent;
};
// Answers false when the game object has no sprite renderer. The default asks the object's sprite
// renderer; tests install stand-ins, and null puts the default back.
using SpriteRendererQuery = bool (*)(GameObject& gameObject, SpriteShape& shape);
void SetSpriteRendererQuery(SpriteRendererQuery query);

// The rect transform on the game object of a transform, or null.
RectTransform* RectTransformOf(GameObject* gameObject);

}  // namespace UI
