// The immediate-mode GUI's clip stack and GUI matrix. Groups, scroll views and windows push a
// rectangle; whenever the top changes the current event's pointer position and delta are
// rewritten into the top's local coordinates, and during a repaint the device's viewport and
// projection are set so that local coordinates land on the right pixels.
#pragma once
#include <vector>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Math/Vector2.h"

struct InputEvent;

struct GUIClipRecord {
    // On screen, cut to the parent's physical rect.
    Rectf physicalRect;
    // As pushed, in the parent's coordinates.
    Rectf rect;
    Vector2f scrollOffset;
    Vector2f globalScrollOffset;
    Vector2f renderOffset;
};

// The point through the matrix with z 0, divided by w; (0, 0) when w is about 0.
Vector2f ProjectGUIPoint(const Matrix4x4f& matrix, const Vector2f& point);

class GUIClipState {
public:
    // One behaviour's GUI call or one windows pass: identity matrix and the root record only.
    void BeginOnScreen(InputEvent& event);
    // Drops the root and puts the event back into screen coordinates; unbalanced pushes are logged.
    void EndOnScreen(InputEvent& event);
    void Push(InputEvent& event, const Rectf& rect, Vector2f scrollOffset, const Vector2f& renderOffset, bool resetOffset);
    void Pop(InputEvent& event);
    // Drops the records above the first `depth`, which code that left early did not pop.
    void PopTo(InputEvent& event, size_t depth);
    // A matrix without an inverse is refused with an error.
    void SetMatrix(InputEvent& event, const Matrix4x4f& matrix);
    const Matrix4x4f& GetMatrix() const { return m_Matrix; }
    // Local to screen and back; (0, 0) with an empty stack.
    Vector2f Unclip(const Vector2f& point) const;
    Vector2f Clip(const Vector2f& point) const;
    // After an OnGUI that threw: no records, and the event back in screen coordinates for the
    // calls after it, balanced or not.
    void Reset(InputEvent& event);

    const std::vector<GUIClipRecord>& GetStack() const { return m_Stack; }
    // The top record's visible area in its own coordinates.
    const Rectf& GetVisibleRect() const { return m_VisibleRect; }
    bool GetMouseInside() const { return m_MouseInside; }
    const Vector2f& GetAbsoluteMousePosition() const { return m_AbsoluteMousePosition; }

private:
    void Apply(InputEvent& event, const GUIClipRecord& record);
    void RestoreScreenPointer(InputEvent& event) const;
    void SetUpDevice(const GUIClipRecord& record);

    std::vector<GUIClipRecord> m_Stack;
    Matrix4x4f m_Matrix;
    Matrix4x4f m_Inverse;
    Vector2f m_AbsoluteMousePosition;
    Vector2f m_AbsoluteLastMousePosition;
    Rectf m_VisibleRect;
    bool m_MouseInside = false;
};

// Left and top edges inclusive, right and bottom exclusive.
inline bool GUIRectContains(const Rectf& rect, const Vector2f& p) {
    return p.x >= rect.x && p.x < rect.x + rect.width && p.y >= rect.y && p.y < rect.y + rect.height;
}
