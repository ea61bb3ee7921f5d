#include "Managed/OrvexEngine/NetworkViewID.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::NetworkViewID, kEngineImage, "OrvexEngine", "NetworkViewID") {
    c.field(ORVEX_FIELD(Private, m_LevelPrefix)).field(ORVEX_FIELD(Private, m_ID)).field(ORVEX_FIELD(Private, m_Type));
}
