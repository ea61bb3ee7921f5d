/*
 * Registers the two fields of the render buffer struct with the script runtime, both as internal.
 */
#include "Managed/OrvexEngine/RenderBuffer.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::RenderBuffer, kEngineImage, "OrvexEngine", "RenderBuffer") {
    c.field(ORVEX_FIELD(Internal, m_RenderTextureInstanceID)).field(ORVEX_FIELD(Internal, m_BufferPtr));
}
