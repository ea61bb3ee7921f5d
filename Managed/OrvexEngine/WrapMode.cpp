/*
 * Publishes the wrap mode names and numbers to scripts; they are literals and must match the
 * header's enum.
 */
#include "Managed/OrvexEngine/WrapMode.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::WrapMode, kEngineImage, "OrvexEngine", "WrapMode") {
    c.constant("Once", 1).constant("Loop", 2).constant("PingPong", 4).constant("Default", 0)
     .constant("ClampForever", 8).constant("Clamp", 1);
}
