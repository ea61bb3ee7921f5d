/*
 * Makes the joint class known to the runtime by name, with no members of its own.
 */
#include "Managed/OrvexEngine/HingeJoint.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::HingeJoint, kEngineImage, "OrvexEngine", "HingeJoint") {}
