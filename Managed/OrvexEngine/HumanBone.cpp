/*
 * Builds the runtime's class records for a bone mapping and for the rotation limits it embeds by
 * value.
 */
#include "Managed/OrvexEngine/HumanBone.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::HumanLimit, kEngineImage, "OrvexEngine", "HumanLimit") {
    c.field(ORVEX_FIELD(Private, m_Min)).field(ORVEX_FIELD(Private, m_Max)).field(ORVEX_FIELD(Private, m_Center))
     .field(ORVEX_FIELD(Private, m_AxisLength)).field(ORVEX_FIELD(Private, m_UseDefaultValues));
}
ORVEX_REGISTER(OrvexEngine::HumanBone, kEngineImage, "OrvexEngine", "HumanBone") {
    // The two names are references, and copies of this structure go through this record, so a
    // field added to the structure needs an entry here as well.
    c.field(ORVEX_FIELD(Private, m_BoneName)).field(ORVEX_FIELD(Private, m_HumanName)).field(ORVEX_FIELD(Public, limit))
     .property("boneName", ORVEX_METHOD(Public, get_boneName), ORVEX_METHOD(Public, set_boneName))
     .property("humanName", ORVEX_METHOD(Public, get_humanName), ORVEX_METHOD(Public, set_humanName));
}
