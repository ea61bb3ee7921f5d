#include "Managed/OrvexEngine/SphereCollider.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

float SphereCollider::get_radius() { return ORVEX_ICALL("OrvexEngine.SphereCollider::get_radius", float(ScriptObject*))(this); }
void SphereCollider::set_radius(float value) {
    ORVEX_ICALL("OrvexEngine.SphereCollider::set_radius", void(ScriptObject*, float))(this, value);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::SphereCollider, kEngineImage, "OrvexEngine", "SphereCollider") {
    c.property("radius", ORVEX_METHOD(Public, get_radius), ORVEX_METHOD(Public, set_radius));
}
