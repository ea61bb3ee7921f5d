/*
 * Registers five plain value types with the script runtime; only Resolution exposes members, the
 * other four are registered empty.
 */
#include "Managed/OrvexEngine/ValueTypes.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::Resolution, kEngineImage, "OrvexEngine", "Resolution") {
    // All three fields are registered as private, while only width and height get properties,
    // which are read-only because kNoAccessor stands in for the setter.
    c.field(ORVEX_FIELD(Private, m_Width)).field(ORVEX_FIELD(Private, m_Height)).field(ORVEX_FIELD(Private, m_RefreshRate))
     .property("width", ORVEX_METHOD(Public, get_width), kNoAccessor).property("height", ORVEX_METHOD(Public, get_height), kNoAccessor);
}
ORVEX_REGISTER(OrvexEngine::TreeInstance, kEngineImage, "OrvexEngine", "TreeInstance") {}
ORVEX_REGISTER(OrvexEngine::CacheIndex, kEngineImage, "OrvexEngine", "CacheIndex") {}
ORVEX_REGISTER(OrvexEngine::SkeletonBone, kEngineImage, "OrvexEngine", "SkeletonBone") {}
ORVEX_REGISTER(OrvexEngine::WebCamDevice, kEngineImage, "OrvexEngine", "WebCamDevice") {}
