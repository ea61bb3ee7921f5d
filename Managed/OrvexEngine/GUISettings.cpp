/*
 * Fills in the defaults for text editing and answers for the cursor's flash speed, where the
 * stored number overrides the engine's own only if it is zero or more.
 */
#include "Managed/OrvexEngine/GUISettings.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void GUISettings::ctor() {
    m_DoubleClickSelectsWord = true;
    m_TripleClickSelectsLine = true;
    m_CursorColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    // A negative speed stands for no choice, so a new object follows the engine until a value is
    // stored.
    m_CursorFlashSpeed = -1.0f;
    m_SelectionColor = Color(0.5f, 0.5f, 1.0f, 1.0f);
}

float GUISettings::get_cursorFlashSpeed() {
    // A stored 0 or 1.5 is returned as it is, while -1 asks the engine. The test is written as "at
    // least zero" so that an undefined number fails it and goes to the engine too.
    return m_CursorFlashSpeed >= 0.0f ? m_CursorFlashSpeed : Internal_GetCursorFlashSpeed();
}

float GUISettings::Internal_GetCursorFlashSpeed() {
    return ORVEX_ICALL("OrvexEngine.GUISettings::Internal_GetCursorFlashSpeed", float())();
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::GUISettings, kEngineImage, "OrvexEngine", "GUISettings") {
    // The properties have no setters, so scripts can only read through them; the values themselves
    // are in the registered private fields.
    c.field(ORVEX_FIELD(Private, m_DoubleClickSelectsWord)).field(ORVEX_FIELD(Private, m_TripleClickSelectsLine))
     .field(ORVEX_FIELD(Private, m_CursorColor)).field(ORVEX_FIELD(Private, m_CursorFlashSpeed))
     .field(ORVEX_FIELD(Private, m_SelectionColor))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable)
     .ctor(ORVEX_METHOD(Public, ctor))
     .property("doubleClickSelectsWord", ORVEX_METHOD(Public, get_doubleClickSelectsWord), kNoAccessor)
     .property("tripleClickSelectsLine", ORVEX_METHOD(Public, get_tripleClickSelectsLine), kNoAccessor)
     .property("cursorColor", ORVEX_METHOD(Public, get_cursorColor), kNoAccessor)
     .property("cursorFlashSpeed", ORVEX_METHOD(Public, get_cursorFlashSpeed), kNoAccessor)
     .property("selectionColor", ORVEX_METHOD(Public, get_selectionColor), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Private, Internal_GetCursorFlashSpeed));
}
