/*
 * Registers the focus kinds with the script runtime under the header's numbers, 0 to 2.
 */
#include "Managed/OrvexEngine/FocusType.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::FocusType, kEngineImage, "OrvexEngine", "FocusType") {
    c.constant("Native", 0).constant("Keyboard", 1).constant("Passive", 2);
}
