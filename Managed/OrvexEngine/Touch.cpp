#include "Managed/OrvexEngine/Touch.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::Touch, kEngineImage, "OrvexEngine", "Touch") {
    c.field(ORVEX_FIELD(Private, m_Slot)).field(ORVEX_FIELD(Private, m_ScreenPosition))
     .field(ORVEX_FIELD(Private, m_ViewPosition)).field(ORVEX_FIELD(Private, m_Motion))
     .field(ORVEX_FIELD(Private, m_Elapsed)).field(ORVEX_FIELD(Private, m_Taps)).field(ORVEX_FIELD(Private, m_Stage))
     .property("slot", ORVEX_METHOD(Public, get_slot), kNoAccessor)
     .property("screenPosition", ORVEX_METHOD(Public, get_screenPosition), kNoAccessor)
     .property("taps", ORVEX_METHOD(Public, get_taps), kNoAccessor)
     .property("stage", ORVEX_METHOD(Public, get_stage), kNoAccessor);
}
