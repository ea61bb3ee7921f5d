/*
 * Forwards gizmo drawing and gizmo state from scripts to internal calls. Vectors, colours and
 * matrices cross as pointers to local copies, while radii and flags go by value. DrawRay and the
 * short DrawIcon have no internal call of their own and reuse DrawLine and the full DrawIcon. The
 * registration closes the file and publishes colour and matrix as properties.
 */
#include "Managed/OrvexEngine/Gizmos.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    // Both pointers refer to by-value parameters, so they are valid for this call only and the
    // caller's vectors cannot be changed through them.
    ORVEX_ICALL("OrvexEngine.Gizmos::INTERNAL_CALL_DrawLine", void(Vector3*, Vector3*))(&from, &to);
}
// The direction is an offset, not an end point, and its length is kept: from (1, 0, 0) with
// direction (0, 2, 0) the line ends at (1, 2, 0).
void Gizmos::DrawRay(Vector3 from, Vector3 direction) { DrawLine(from, from + direction); }
void Gizmos::DrawWireSphere(Vector3 center, float radius) {
    ORVEX_ICALL("OrvexEngine.Gizmos::INTERNAL_CALL_DrawWireSphere", void(Vector3*, float))(&center, radius);
}
void Gizmos::DrawSphere(Vector3 center, float radius) {
    ORVEX_ICALL("OrvexEngine.Gizmos::INTERNAL_CALL_DrawSphere", void(Vector3*, float))(&center, radius);
}
void Gizmos::DrawWireCube(Vector3 center, Vector3 size) {
    ORVEX_ICALL("OrvexEngine.Gizmos::INTERNAL_CALL_DrawWireCube", void(Vector3*, Vector3*))(&center, &size);
}
void Gizmos::DrawCube(Vector3 center, Vector3 size) {
    ORVEX_ICALL("OrvexEngine.Gizmos::INTERNAL_CALL_DrawCube", void(Vector3*, Vector3*))(&center, &size);
}
void Gizmos::DrawIcon(Vector3 center, const ScriptRef<ScriptString>& name, bool allowScaling) {
    ORVEX_ICALL("OrvexEngine.Gizmos::INTERNAL_CALL_DrawIcon", void(Vector3*, ScriptString*, bool))(&center, name.Get(), allowScaling);
}
// Scaling is on unless the caller turns it off through the three-argument form.
void Gizmos::DrawIcon(Vector3 center, const ScriptRef<ScriptString>& name) { DrawIcon(center, name, true); }
Color Gizmos::get_color() {
    // Zeroed first because the result comes back through the pointer; without that, a call that
    // wrote nothing would leave indeterminate values to be returned.
    Color value{};
    ORVEX_ICALL("OrvexEngine.Gizmos::INTERNAL_get_color", void(Color*))(&value);
    return value;
}
void Gizmos::set_color(Color value) { ORVEX_ICALL("OrvexEngine.Gizmos::INTERNAL_set_color", void(Color*))(&value); }
void Gizmos::set_matrix(Matrix4x4 value) { ORVEX_ICALL("OrvexEngine.Gizmos::INTERNAL_set_matrix", void(Matrix4x4*))(&value); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Gizmos, kEngineImage, "OrvexEngine", "Gizmos") {
    using OrvexEngine::Vector3;
    using Str = ScriptRef<ScriptString>;
    // DrawIcon needs its signatures spelled out because the name is overloaded. The matrix
    // property gets kNoAccessor in the getter's place, so scripts can set it but not read it.
    c.method(ORVEX_STATIC_METHOD(Public, DrawLine), {"from", "to"})
     .method(ORVEX_STATIC_METHOD(Public, DrawRay), {"from", "direction"})
     .method(ORVEX_STATIC_METHOD(Public, DrawWireSphere), {"center", "radius"})
     .method(ORVEX_STATIC_METHOD(Public, DrawSphere), {"center", "radius"})
     .method(ORVEX_STATIC_METHOD(Public, DrawWireCube), {"center", "size"})
     .method(ORVEX_STATIC_METHOD(Public, DrawCube), {"center", "size"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DrawIcon, void(Vector3, const Str&, bool)), {"center", "name", "allowScaling"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DrawIcon, void(Vector3, const Str&)), {"center", "name"})
     .property("color", ORVEX_STATIC_METHOD(Public, get_color), ORVEX_STATIC_METHOD(Public, set_color))
     .property("matrix", kNoAccessor, ORVEX_STATIC_METHOD(Public, set_matrix));
}
