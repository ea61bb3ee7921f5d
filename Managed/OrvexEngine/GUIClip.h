// The managed face of the GUI clip stack: groups, scroll views and windows push a rectangle so that
// the controls inside work in local coordinates; points convert between local and absolute GUI
// coordinates, and the GUI matrix is read and written here.
#pragma once
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class GUIClip final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GUIClip);
public:
    static void Push(Rect screenRect, Vector2 scrollOffset, Vector2 renderOffset, bool resetOffset);
    static void Pop();
    // Innermost clip's coordinates to absolute GUI coordinates; (0, 0) with an empty stack.
    static Vector2 Unclip(Vector2 point);
    static Vector2 Clip(Vector2 point);
    static Matrix4x4 GetMatrix();
    // A matrix without an inverse is refused with an error.
    static void SetMatrix(Matrix4x4 matrix);
};

}  // namespace OrvexEngine
