/*
 * Lets scripts set a capsule collider's radius and height, each through one engine internal call
 * that takes the float by value.
 */
#include "Managed/OrvexEngine/CapsuleCollider.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void CapsuleCollider::set_radius(float value) {
    ORVEX_ICALL("OrvexEngine.CapsuleCollider::set_radius", void(ScriptObject*, float))(this, value);
}
void CapsuleCollider::set_height(float value) {
    ORVEX_ICALL("OrvexEngine.CapsuleCollider::set_height", void(ScriptObject*, float))(this, value);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::CapsuleCollider, kEngineImage, "OrvexEngine", "CapsuleCollider") {
    // Both properties have kNoAccessor as their getter, so scripts can write the two values but
    // not read them back.
    c.property("radius", kNoAccessor, ORVEX_METHOD(Public, set_radius))
     .property("height", kNoAccessor, ORVEX_METHOD(Public, set_height));
}
