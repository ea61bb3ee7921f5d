#include "Managed/OrvexEngine/TouchScreenKeyboard.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void OrvexEngine::TouchScreenKeyboard::Finalize() {
    ORVEX_ICALL("OrvexEngine.TouchScreenKeyboard::Destroy", void(ScriptObject*))(this);
}

ORVEX_REGISTER(OrvexEngine::TouchScreenKeyboard, kEngineImage, "OrvexEngine", "TouchScreenKeyboard") {
    c.field(ORVEX_FIELD(Internal, m_Ptr)).method(ORVEX_METHOD(Private, Finalize));
}
