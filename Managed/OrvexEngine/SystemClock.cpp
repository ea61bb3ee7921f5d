/*
 * Registers the clock class with the script runtime and exposes its getter as the read-only
 * property now.
 */
#include "Managed/OrvexEngine/SystemClock.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"

ORVEX_REGISTER(OrvexEngine::SystemClock, kEngineImage, "OrvexEngine", "SystemClock") {
    c.property("now", ORVEX_STATIC_METHOD(Public, get_now), Orvex::Script::kNoAccessor);
}
