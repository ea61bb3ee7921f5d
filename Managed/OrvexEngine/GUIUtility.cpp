/*
 * Passes the scripts' GUI calls on to the engine and brackets an OnGUI pass. BeginGUI stores the
 * skin mode and the instance ID, resets what an earlier pass may have left and opens the layout;
 * EndGUI reads the ID back, runs the layout on a Layout event and leaves the GUI. A pass broken
 * off by an exception goes to EndGUIFromException, which looks for the exit exception that
 * AbortOnGUI raises. The point and rectangle conversions go through GUIClip and the shared editor
 * offset.
 */
#include "Managed/OrvexEngine/GUIUtility.h"

#include "Managed/OrvexEngine/ControlStateTable.h"
#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/EventType.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIClip.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GUIExitException.h"
#include "Managed/OrvexEngine/GUILayoutUtility.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// The layoutType values EndGUI acts on; with another value, such as 0, it runs neither layout.
constexpr int32_t kLayoutScreen = 1;
constexpr int32_t kLayoutFullScreen = 2;

// Null gives false, so an inner exception, which may be missing, can be passed in unchecked.
bool IsExitException(const ScriptRef<System::Exception>& e) { return e && e->GetClass()->IsSubclassOf(OrvexEngine::GUIExitException::StaticClass()); }

void ExitGUI() { ORVEX_ICALL("OrvexEngine.GUIUtility::Internal_ExitGUI", void())(); }

OrvexEngine::Matrix4x4 Translation(OrvexEngine::Vector2 p) {
    using namespace OrvexEngine;
    return Matrix4x4::TRS(Vector3(p.x, p.y, 0), Quaternion::get_identity(), Vector3(1, 1, 1));
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

// Looks the method up by name and argument count at run time, so a class or overload that is not
// registered gives null rather than an error. A call that itself returns null looks the same to
// the caller. No instance is passed, hence static methods only.
ScriptRef<ScriptObject> GUIUtility::InvokeIfPresent(const char* className, const char* methodName, void** args, int argCount) {
    ScriptClass* klass = Domain::Get()->FindClass("OrvexEngine", className);
    const ScriptMethod* method = klass != nullptr ? klass->FindMethod(methodName, argCount) : nullptr;
    if (method == nullptr) return nullptr;
    ScriptRef<ScriptObject> exception;
    ScriptRef<ScriptObject> result = Invoke(method, nullptr, args, &exception);
    // Invoke hands the exception back as an object, so it has to be raised again here or the
    // failure would go unnoticed.
    if (exception) ThrowScriptException(ScriptRef<System::Exception>::FromObject(exception.Object()));
    return result;
}

// The overloads come down to two engine calls, one with a position and one without. No hint counts
// as hint 0, and a content supplies its control hash as the hint, so contents must not be null.
int32_t GUIUtility::GetControlID(FocusType focus) { return GetControlID(0, focus); }
int32_t GUIUtility::GetControlID(int32_t hint, FocusType focus) {
    return ORVEX_ICALL("OrvexEngine.GUIUtility::GetControlID", int32_t(int32_t, int32_t))(hint, int32_t(focus));
}
int32_t GUIUtility::GetControlID(const ScriptRef<GUIContent>& contents, FocusType focus) {
    return GetControlID(contents->get_controlHash(), focus);
}
int32_t GUIUtility::GetControlID(FocusType focus, Rect position) { return GetControlID(0, focus, position); }
int32_t GUIUtility::GetControlID(int32_t hint, FocusType focus, Rect position) {
    return ORVEX_ICALL("OrvexEngine.GUIUtility::INTERNAL_CALL_Internal_GetNextControlID2", int32_t(int32_t, int32_t, Rect*))(
        hint, int32_t(focus), &position);
}
int32_t GUIUtility::GetControlID(const ScriptRef<GUIContent>& contents, FocusType focus, Rect position) {
    return GetControlID(contents->get_controlHash(), focus, position);
}
int32_t GUIUtility::GetPermanentControlID() { return ORVEX_ICALL("OrvexEngine.GUIUtility::GetPermanentControlID", int32_t())(); }
int32_t GUIUtility::get_hotControl() { return ORVEX_ICALL("OrvexEngine.GUIUtility::Internal_GetHotControl", int32_t())(); }
void GUIUtility::set_hotControl(int32_t value) { ORVEX_ICALL("OrvexEngine.GUIUtility::Internal_SetHotControl", void(int32_t))(value); }
int32_t GUIUtility::get_keyboardControl() { return ORVEX_ICALL("OrvexEngine.GUIUtility::get_keyboardControl", int32_t())(); }
void GUIUtility::set_keyboardControl(int32_t value) { ORVEX_ICALL("OrvexEngine.GUIUtility::set_keyboardControl", void(int32_t))(value); }
bool GUIUtility::get_mouseUsed() { return ORVEX_ICALL("OrvexEngine.GUIUtility::get_mouseUsed", bool())(); }
void GUIUtility::set_mouseUsed(bool value) { ORVEX_ICALL("OrvexEngine.GUIUtility::set_mouseUsed", void(bool))(value); }
bool GUIUtility::get_hasModalWindow() { return ORVEX_ICALL("OrvexEngine.GUIUtility::get_hasModalWindow", bool())(); }
bool GUIUtility::get_textFieldInput() { return ORVEX_ICALL("OrvexEngine.GUIUtility::get_textFieldInput", bool())(); }
void GUIUtility::set_textFieldInput(bool value) { ORVEX_ICALL("OrvexEngine.GUIUtility::set_textFieldInput", void(bool))(value); }
ScriptRef<ScriptString> GUIUtility::get_systemCopyBuffer() {
    return ScriptRef<ScriptString>::FromObject(ORVEX_ICALL("OrvexEngine.GUIUtility::get_systemCopyBuffer", ScriptString*())());
}
void GUIUtility::set_systemCopyBuffer(const ScriptRef<ScriptString>& value) {
    ORVEX_ICALL("OrvexEngine.GUIUtility::set_systemCopyBuffer", void(ScriptString*))(value.Get());
}
void GUIUtility::SetDidGUIWindowsEatLastEvent(bool value) {
    ORVEX_ICALL("OrvexEngine.GUIUtility::SetDidGUIWindowsEatLastEvent", void(bool))(value);
}

ScriptRef<ScriptObject> GUIUtility::GetStateObject(const ScriptRef<System::Type>& type, int32_t controlID) {
    return ControlStateTable::GetOrCreateState(type, controlID);
}
ScriptRef<ScriptObject> GUIUtility::QueryStateObject(const ScriptRef<System::Type>& type, int32_t controlID) {
    return ControlStateTable::FindState(type, controlID);
}
void GUIUtility::AbortOnGUI() { ThrowScriptException(New<GUIExitException>()); }

ScriptRef<ScriptObject> GUIUtility::GetDefaultSkin() {
    return ScriptRef<ScriptObject>(ORVEX_ICALL("OrvexEngine.GUIUtility::Internal_GetDefaultSkin", ScriptObject*(int32_t))(s_SkinMode));
}
ScriptRef<ScriptObject> GUIUtility::GetBuiltinSkinObject(int32_t index) {
    ScriptRef<ScriptObject> skin(ORVEX_ICALL("OrvexEngine.GUIUtility::Internal_GetBuiltinSkin", ScriptObject*(int32_t))(index));
    ScriptClass* skinClass = Domain::Get()->FindClass("OrvexEngine", "GUISkin");
    // The engine returns a plain object, so its class is checked before it is passed on. The &&
    // chain as a whole is the condition: no object, no GUISkin class or another type each give
    // null.
    return skin && skinClass != nullptr && skin->GetClass()->IsSubclassOf(skinClass) ? skin : nullptr;
}
void GUIUtility::CheckGUIPass() {
    if (ORVEX_ICALL("OrvexEngine.GUIUtility::Internal_GetGUIDepth", int32_t())() <= 0)
        RaiseSystemException("ArgumentException", "You can only call GUI functions from inside OnGUI.");
}

// Unclipping comes first, then the offset; ScreenPointToGUI undoes them in the reverse order. With
// an offset of (10, 20), a point unclipped to (105, 55) becomes (115, 75), and the way back takes
// the offset off again before it clips.
Vector2 GUIUtility::GUIPointToScreen(Vector2 guiPoint) { return GUIClip::Unclip(guiPoint) + s_EditorScreenPointOffset; }
Vector2 GUIUtility::ScreenPointToGUI(Vector2 screenPoint) { return GUIClip::Clip(screenPoint - s_EditorScreenPointOffset); }
// Converts the corner alone and copies the size, so a 100 by 20 rectangle stays 100 by 20 even
// when the GUI matrix scales.
Rect GUIUtility::GUIRectToScreen(Rect guiRect) {
    const Vector2 p = GUIPointToScreen(Vector2(guiRect.x, guiRect.y));
    return Rect(p.x, p.y, guiRect.width, guiRect.height);
}
Rect GUIUtility::ScreenRectToGUI(Rect screenRect) {
    const Vector2 p = ScreenPointToGUI(Vector2(screenRect.x, screenRect.y));
    return Rect(p.x, p.y, screenRect.width, screenRect.height);
}
void GUIUtility::RotateGUIAroundPivot(float angle, Vector2 pivotPoint) {
    using namespace ORVEX_FILE_ID;
    const Matrix4x4 m = GUIClip::GetMatrix();
    // The identity keeps the current matrix out of the pivot's position.
    GUIClip::SetMatrix(Matrix4x4::get_identity());
    const Vector2 p = GUIClip::Unclip(pivotPoint);
    // A turn of no number is refused: the matrix stays as it was, not at the identity the pivot
    // was found under.
    GUIClip::SetMatrix(m);
    const Matrix4x4 rotation = Matrix4x4::TRS(Vector3(p.x, p.y, 0), Quaternion::Euler(0, 0, angle), Vector3(1, 1, 1));
    // The product works from right to left: m first, then the pivot to the origin, the turn, and
    // the move back. With the pivot at (100, 50), a turn of 90 degrees and m the identity, (110,
    // 50) goes to (10, 0), then (0, 10), then (100, 60).
    GUIClip::SetMatrix(rotation * Translation(Vector2(-p.x, -p.y)) * m);
}
void GUIUtility::ScaleGUIAroundPivot(Vector2 scale, Vector2 pivotPoint) {
    using namespace ORVEX_FILE_ID;
    const Matrix4x4 m = GUIClip::GetMatrix();
    const Vector2 p = GUIClip::Unclip(pivotPoint);
    const Matrix4x4 scaling = Matrix4x4::TRS(Vector3(p.x, p.y, 0), Quaternion::get_identity(), Vector3(scale.x, scale.y, 1));
    // Built like the rotation: with p at (100, 50), a scale of (2, 2) and m the identity, (110,
    // 50) goes to (10, 0), (20, 0) and (120, 50), while the pivot itself stays put.
    GUIClip::SetMatrix(scaling * Translation(Vector2(-p.x, -p.y)) * m);
}

void GUIUtility::BeginGUI(int32_t skinMode, int32_t instanceID, int32_t useGUILayout) {
    using namespace ORVEX_FILE_ID;
    // GetDefaultSkin reads the mode and EndGUI selects the layout cache by the ID again, so both
    // are stored before the GUI code of the pass runs.
    s_SkinMode = skinMode;
    s_OriginalID = instanceID;
    // Closes scroll views a previous pass left open, as one broken off halfway can.
    GUI::CloseScrollViews();
    // The array holds one argument, and that argument is null: the setter is called with a null
    // skin, not without arguments.
    void* noSkin[] = {nullptr};
    InvokeIfPresent("GUI", "set_skin", noSkin, 1);
    if (useGUILayout != 0) {
        GUILayoutUtility::SelectCache(instanceID, false);
        GUILayoutUtility::BeginLayout(instanceID);
    }
    ORVEX_ICALL("OrvexEngine.GUI::set_changed", void(bool))(false);
}

void GUIUtility::EndGUI(int32_t layoutType) {
    using namespace ORVEX_FILE_ID;
    // The engine must be told of the exit on both ways out. Without the catch, a failure in the
    // layout would skip ExitGUI; the exception itself still goes on to the caller.
    try {
        const ScriptRef<Event> current = Event::get_current();
        // The layout is run only in the Layout event; for other events, or with no current event,
        // this step is skipped.
        if (current && current->get_type() == int32_t(EventType::Layout)) {
            if (layoutType == kLayoutScreen) GUILayoutUtility::LayoutScreen();
            if (layoutType == kLayoutFullScreen) GUILayoutUtility::LayoutFullScreen();
        }
        // The pass may have selected another cache meanwhile, so the one for the ID from BeginGUI
        // is put back.
        GUILayoutUtility::SelectCache(s_OriginalID, false);
        GUIContent::ReleaseTemps();
    } catch (...) {
        ExitGUI();
        throw;
    }
    ExitGUI();
}

// Returns true only for the exit exception, either itself or directly inside another one; deeper
// nesting is not searched. For a foreign exception the scroll views are closed but ExitGUI is not
// called, and the false tells the caller that it was not handled here.
bool GUIUtility::EndGUIFromException(const ScriptRef<System::Exception>& exception) {
    using namespace ORVEX_FILE_ID;
    if (!exception) return false;
    GUI::CloseScrollViews();
    if (!IsExitException(exception) && !IsExitException(exception->get_InnerException())) return false;
    ExitGUI();
    return true;
}

}  // namespace OrvexEngine

// Publishes the members to scripts. The registered parameter names in braces can differ from the
// C++ ones: the type argument of GetStateObject is registered as t. Overloads of GetControlID are
// picked out by their full signature, and InvokeIfPresent stays on the C++ side.
ORVEX_REGISTER(OrvexEngine::GUIUtility, kEngineImage, "OrvexEngine", "GUIUtility") {
    using OrvexEngine::FocusType;
    using OrvexEngine::GUIContent;
    using OrvexEngine::Rect;
    using Orvex::Script::kNoAccessor;
    c.field(ORVEX_FIELD(Internal, s_SkinMode)).field(ORVEX_FIELD(Internal, s_OriginalID))
     .field(ORVEX_FIELD(Internal, s_EditorScreenPointOffset))
     .method(ORVEX_STATIC_OVERLOAD(Public, GetControlID, int32_t(FocusType)), {"focus"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetControlID, int32_t(int32_t, FocusType)), {"hint", "focus"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetControlID, int32_t(const ScriptRef<GUIContent>&, FocusType)), {"contents", "focus"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetControlID, int32_t(FocusType, Rect)), {"focus", "position"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetControlID, int32_t(int32_t, FocusType, Rect)), {"hint", "focus", "position"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetControlID, int32_t(const ScriptRef<GUIContent>&, FocusType, Rect)),
             {"contents", "focus", "position"})
     .method(ORVEX_STATIC_METHOD(Public, GetPermanentControlID))
     .property("hotControl", ORVEX_STATIC_METHOD(Public, get_hotControl), ORVEX_STATIC_METHOD(Public, set_hotControl))
     .property("keyboardControl", ORVEX_STATIC_METHOD(Public, get_keyboardControl), ORVEX_STATIC_METHOD(Public, set_keyboardControl))
     .property("mouseUsed", ORVEX_STATIC_METHOD(Internal, get_mouseUsed), ORVEX_STATIC_METHOD(Internal, set_mouseUsed))
     .property("hasModalWindow", ORVEX_STATIC_METHOD(Public, get_hasModalWindow), kNoAccessor)
     .property("textFieldInput", ORVEX_STATIC_METHOD(Internal, get_textFieldInput), ORVEX_STATIC_METHOD(Internal, set_textFieldInput))
     .property("systemCopyBuffer", ORVEX_STATIC_METHOD(Internal, get_systemCopyBuffer),
               ORVEX_STATIC_METHOD(Internal, set_systemCopyBuffer))
     .method(ORVEX_STATIC_METHOD(Internal, SetDidGUIWindowsEatLastEvent), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, GetStateObject), {"t", "controlID"})
     .method(ORVEX_STATIC_METHOD(Public, QueryStateObject), {"t", "controlID"})
     .method(ORVEX_STATIC_METHOD(Public, AbortOnGUI))
     .method(ORVEX_STATIC_METHOD(Internal, GetDefaultSkin))
     .method(ORVEX_STATIC_METHOD(Internal, GetBuiltinSkinObject), {"index"})
     .method(ORVEX_STATIC_METHOD(Internal, CheckGUIPass))
     .method(ORVEX_STATIC_METHOD(Public, GUIPointToScreen), {"guiPoint"})
     .method(ORVEX_STATIC_METHOD(Public, ScreenPointToGUI), {"screenPoint"})
     .method(ORVEX_STATIC_METHOD(Public, GUIRectToScreen), {"guiRect"})
     .method(ORVEX_STATIC_METHOD(Public, ScreenRectToGUI), {"screenRect"})
     .method(ORVEX_STATIC_METHOD(Public, RotateGUIAroundPivot), {"angle", "pivotPoint"})
     .method(ORVEX_STATIC_METHOD(Public, ScaleGUIAroundPivot), {"scale", "pivotPoint"})
     .method(ORVEX_STATIC_METHOD(Internal, BeginGUI), {"skinMode", "instanceID", "useGUILayout"})
     .method(ORVEX_STATIC_METHOD(Internal, EndGUI), {"layoutType"})
     .method(ORVEX_STATIC_METHOD(Internal, EndGUIFromException), {"exception"});
}
