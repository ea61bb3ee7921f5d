/*
 * Gives the exception its error code and registers the type and constructor with the script
 * runtime.
 */
#include "Managed/OrvexEngine/GUIExitException.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

// The literal lies above the int32_t range; the cast turns it into -2146233088.
void GUIExitException::ctor() { hResult = int32_t(0x80131500u); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::GUIExitException, kEngineImage, "OrvexEngine", "GUIExitException") {
    c.ctor(ORVEX_METHOD(Public, ctor));
}
