/*
 * Keeps recent log lines in a class-wide list and draws them as labels from a single view object.
 * Log creates that object when the first line arrives in play mode, and OnGUI reads the same list
 * on each GUI pass. Bounds drawing stands apart and shares none of this state.
 */
#include "Managed/UIToolkit/UIDebugLog.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kMostLinesKept = 20;

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::Object;
using OrvexEngine::Vector3;

ScriptRef<UIDebugLog::Lines> UIDebugLog::get_lines() {
    // Created on first use, so Log and OnGUI can both use the list without a null check.
    if (!mLines) mLines = New<Lines>();
    return mLines;
}

void UIDebugLog::Log(const ScriptRef<ScriptString>& text) {
    // Returning here also keeps the view object from being created outside play mode.
    if (!OrvexEngine::Application::get_isPlaying()) {
        OrvexEngine::Debug::Log(ScriptRef<ScriptObject>(text.Get()));
        return;
    }
    ScriptRef<Lines> lines = get_lines();
    // The oldest line sits at index 0 and is dropped before the new one goes in at the end, so
    // labels read from old to new.
    if (lines->get_Count() > ORVEX_FILE_ID::kMostLinesKept) lines->RemoveAt(0);
    lines->Add(text);
    if (!Object::op_Implicit(mInstance)) {
        auto go = New<OrvexEngine::GameObject>("_Debug View"_s);
        mInstance = go->AddComponent<UIDebugLog>();
        // The static list outlives a scene change, and this lets the object that shows it do so
        // too.
        Object::DontDestroyOnLoad(go);
    }
}

// Draws a flat rectangle at the centre's z and ignores the depth: centre (0, 0, 5) with extents
// (2, 1, 3) gives corners from (-2, -1) to (2, 1), all at z 5.
void UIDebugLog::DrawBounds(const OrvexEngine::Bounds& b) {
    const Vector3 c = b.m_Center;
    const Vector3 mn = c - b.m_Extents, mx = c + b.m_Extents;
    const OrvexEngine::Color red = OrvexEngine::Color::get_red();
    OrvexEngine::Debug::DrawLine(Vector3(mn.x, mn.y, c.z), Vector3(mx.x, mn.y, c.z), red);
    OrvexEngine::Debug::DrawLine(Vector3(mn.x, mn.y, c.z), Vector3(mn.x, mx.y, c.z), red);
    OrvexEngine::Debug::DrawLine(Vector3(mx.x, mn.y, c.z), Vector3(mx.x, mx.y, c.z), red);
    OrvexEngine::Debug::DrawLine(Vector3(mn.x, mx.y, c.z), Vector3(mx.x, mx.y, c.z), red);
}

void UIDebugLog::OnGUI() {
    ScriptRef<Lines> lines = get_lines();
    for (int32_t i = 0; i < lines->get_Count(); ++i) OrvexEngine::GUIAutoLayout::Label(lines->get_Item(i), nullptr);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIDebugLog, UIToolkit::kUIToolkitImage, "", "UIDebugLog") {
    c.field(ORVEX_FIELD(Private, mLines)).field(ORVEX_FIELD(Private, mInstance))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_STATIC_METHOD(Public, Log), {"text"}).method(ORVEX_STATIC_METHOD(Public, DrawBounds), {"b"})
     .method(ORVEX_METHOD(Private, OnGUI));
}
