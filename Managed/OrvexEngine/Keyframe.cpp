/*
 * Describes a curve key to the runtime as four private floats, listed in the order of their
 * 16-byte layout.
 */
#include "Managed/OrvexEngine/Keyframe.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::Keyframe, kEngineImage, "OrvexEngine", "Keyframe") {
    c.field(ORVEX_FIELD(Private, m_Time)).field(ORVEX_FIELD(Private, m_Value))
     .field(ORVEX_FIELD(Private, m_InSlope)).field(ORVEX_FIELD(Private, m_OutSlope));
}
