// Gizmo drawing for scripts written for an editing environment. The player draws no gizmos and
// keeps no colour: reading it always gives white.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {

class Gizmos final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Gizmos);
public:
    static void DrawLine(Vector3 from, Vector3 to);
    static void DrawRay(Vector3 from, Vector3 direction);
    static void DrawWireSphere(Vector3 center, float radius);
    static void DrawSphere(Vector3 center, float radius);
    static void DrawWireCube(Vector3 center, Vector3 size);
    static void DrawCube(Vector3 center, Vector3 size);
    static void DrawIcon(Vector3 center, const ScriptRef<ScriptString>& name, bool allowScaling);
    static void DrawIcon(Vector3 center, const ScriptRef<ScriptString>& name);
    static Color get_color();
    static void set_color(Color value);
    static void set_matrix(Matrix4x4 value);
};

}  // namespace OrvexEngine
