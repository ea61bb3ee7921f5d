#include "Managed/OrvexEngine/Object.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::Object, kEngineImage, "OrvexEngine", "Object") {
    c.field(ORVEX_FIELD(Private, m_InstanceID)).field(ORVEX_FIELD(Private, m_CachedPtr));
}
