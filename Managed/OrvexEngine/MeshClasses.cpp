/*
 * Registers the combine input's three private fields by name, so the runtime's metadata matches
 * the struct the engine reads.
 */
#include "Managed/OrvexEngine/MeshClasses.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::CombineInstance, kEngineImage, "OrvexEngine", "CombineInstance") {
    c.field(ORVEX_FIELD(Private, m_MeshInstanceID)).field(ORVEX_FIELD(Private, m_SubMeshIndex)).field(ORVEX_FIELD(Private, m_Transform));
}
