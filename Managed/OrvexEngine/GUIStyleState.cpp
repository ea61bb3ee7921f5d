/*
 * Ties a managed style state to its engine record. One constructor has the engine set the state
 * up, the other takes over a pointer handed in together with the style it belongs to. Afterwards
 * m_SourceStyle alone tells the two apart, and the finalizer goes by it.
 */
#include "Managed/OrvexEngine/GUIStyleState.h"

#include "Managed/OrvexEngine/GUIStyle.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void GUIStyleState::ctor() { ORVEX_ICALL("OrvexEngine.GUIStyleState::Init", void(ScriptObject*))(this); }

void GUIStyleState::ctor(const ScriptRef<GUIStyle>& sourceStyle, void* source) {
    m_SourceStyle = sourceStyle;
    m_Ptr = source;
}

void GUIStyleState::Finalize() {
    // With a source style set, the record is that style's to release; cleaning it up here would
    // pull it from under the style.
    if (!m_SourceStyle) ORVEX_ICALL("OrvexEngine.GUIStyleState::Cleanup", void(ScriptObject*))(this);
}

void GUIStyleState::set_textColor(Color value) {
    ORVEX_ICALL("OrvexEngine.GUIStyleState::INTERNAL_set_textColor", void(ScriptObject*, Color*))(this, &value);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::GUIStyleState, kEngineImage, "OrvexEngine", "GUIStyleState") {
    c.field(ORVEX_FIELD(Internal, m_Ptr)).field(ORVEX_FIELD(Private, m_SourceStyle))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void())).method(ORVEX_METHOD(Private, Finalize))
     .ctor(ORVEX_OVERLOAD(Internal, ctor, void(const ScriptRef<OrvexEngine::GUIStyle>&, void*)), {"sourceStyle", "source"})
     .property("textColor", kNoAccessor, ORVEX_METHOD(Public, set_textColor));
}
