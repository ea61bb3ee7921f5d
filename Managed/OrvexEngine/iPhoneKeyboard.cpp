/*
 * Releases the keyboard's engine record through an internal call that receives the script object
 * itself.
 */
#include "Managed/OrvexEngine/iPhoneKeyboard.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void OrvexEngine::iPhoneKeyboard::Destroy() { ORVEX_ICALL("OrvexEngine.iPhoneKeyboard::Destroy", void(ScriptObject*))(this); }
// An object that scripts never destroyed explicitly takes the same release path when it is
// finalized.
void OrvexEngine::iPhoneKeyboard::Finalize() { Destroy(); }

ORVEX_REGISTER(OrvexEngine::iPhoneKeyboard, kEngineImage, "OrvexEngine", "iPhoneKeyboard") {
    c.field(ORVEX_FIELD(Internal, m_Ptr)).method(ORVEX_METHOD(Public, Destroy)).method(ORVEX_METHOD(Private, Finalize));
}
