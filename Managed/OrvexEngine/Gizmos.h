// Gizmo drawing: lines, spheres, cubes and icons with a colour and a matrix. This runtime draws
// no gizmos: every call is accepted and the colour reads back white.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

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
    static void DrawIcon(Vector3 center, const ScriptRef<ScriptString>& name);
    static Color get_color();
    static void set_color(Color value);
    static void set_matrix(Matrix4x4 value);
};

}  // namespace OrvexEngine
