// The internal calls of the managed GUIClip: the clip stack and the GUI matrix, on the GUI
// state's current event.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/IMGUI/GUIState.h"

ORVEX_INTERNAL_CALL("OrvexEngine.GUIClip::INTERNAL_CALL_Push", void,
                    (Rectf* rect, Vector2f* scrollOffset, Vector2f* renderOffset, bool resetOffset)) {
    // Clip state and current event are taken from the same GUI state, because the push rewrites
    // that event's pointer into the new clip's coordinates.
    GUIState& state = GetGUIState();
    state.GetClipState().Push(state.GetCurrentEvent(), *rect, *scrollOffset, *renderOffset, resetOffset);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIClip::Pop", void, ()) {
    GUIState& state = GetGUIState();
    // The root record cannot be popped from script: the clip state logs an error and keeps it.
    state.GetClipState().Pop(state.GetCurrentEvent());
}
// The point is both input and output, converted in place.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIClip::INTERNAL_CALL_Unclip_Vector2", void, (Vector2f* point)) {
    *point = GetGUIState().GetClipState().Unclip(*point);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIClip::INTERNAL_CALL_Clip_Vector2", void, (Vector2f* point)) {
    *point = GetGUIState().GetClipState().Clip(*point);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIClip::GetMatrix", void, (Matrix4x4f* out)) { *out = GetGUIState().GetClipState().GetMatrix(); }
ORVEX_INTERNAL_CALL("OrvexEngine.GUIClip::INTERNAL_CALL_SetMatrix", void, (Matrix4x4f* matrix)) {
    GUIState& state = GetGUIState();
    // Takes effect at once on the current event; a refused matrix leaves the previous one in
    // force.
    state.GetClipState().SetMatrix(state.GetCurrentEvent(), *matrix);
}
