/*
 * Forwards clip stack and matrix operations to the engine through internal calls looked up by
 * name. No clip state is kept here, so each Push needs a matching Pop to restore the coordinates
 * of the code around it. Structures cross the boundary by address, and results come back through
 * the same pointers.
 */
#include "Managed/OrvexEngine/GUIClip.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void GUIClip::Push(Rect screenRect, Vector2 scrollOffset, Vector2 renderOffset, bool resetOffset) {
    ORVEX_ICALL("OrvexEngine.GUIClip::INTERNAL_CALL_Push", void(Rect*, Vector2*, Vector2*, bool))(&screenRect, &scrollOffset,
                                                                                                 &renderOffset, resetOffset);
}
void GUIClip::Pop() { ORVEX_ICALL("OrvexEngine.GUIClip::Pop", void())(); }
// point is a by-value copy that the engine overwrites, so the caller's own variable keeps its old
// coordinates. Clip works the same way.
Vector2 GUIClip::Unclip(Vector2 point) {
    ORVEX_ICALL("OrvexEngine.GUIClip::INTERNAL_CALL_Unclip_Vector2", void(Vector2*))(&point);
    return point;
}
Vector2 GUIClip::Clip(Vector2 point) {
    ORVEX_ICALL("OrvexEngine.GUIClip::INTERNAL_CALL_Clip_Vector2", void(Vector2*))(&point);
    return point;
}
Matrix4x4 GUIClip::GetMatrix() {
    Matrix4x4 matrix{};
    ORVEX_ICALL("OrvexEngine.GUIClip::GetMatrix", void(Matrix4x4*))(&matrix);
    return matrix;
}
void GUIClip::SetMatrix(Matrix4x4 matrix) { ORVEX_ICALL("OrvexEngine.GUIClip::INTERNAL_CALL_SetMatrix", void(Matrix4x4*))(&matrix); }

}  // namespace OrvexEngine

// Script parameter names differ from the C++ ones here: both conversions call their argument point
// in C++.
ORVEX_REGISTER(OrvexEngine::GUIClip, kEngineImage, "OrvexEngine", "GUIClip") {
    c.method(ORVEX_STATIC_METHOD(Internal, Push), {"screenRect", "scrollOffset", "renderOffset", "resetOffset"})
     .method(ORVEX_STATIC_METHOD(Internal, Pop))
     .method(ORVEX_STATIC_METHOD(Public, Unclip), {"pos"})
     .method(ORVEX_STATIC_METHOD(Public, Clip), {"absolutePos"})
     .method(ORVEX_STATIC_METHOD(Internal, GetMatrix))
     .method(ORVEX_STATIC_METHOD(Internal, SetMatrix), {"m"});
}
