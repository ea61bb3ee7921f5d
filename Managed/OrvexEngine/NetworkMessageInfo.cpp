#include "Managed/OrvexEngine/NetworkMessageInfo.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::NetworkMessageInfo, kEngineImage, "OrvexEngine", "NetworkMessageInfo") {
    c.field(ORVEX_FIELD(Private, m_TimeStamp)).field(ORVEX_FIELD(Private, m_Sender)).field(ORVEX_FIELD(Private, m_ViewID))
     .property("timestamp", ORVEX_METHOD(Public, get_timestamp), kNoAccessor)
     .property("sender", ORVEX_METHOD(Public, get_sender), kNoAccessor);
}
