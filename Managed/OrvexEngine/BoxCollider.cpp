/*
 * Exposes a box collider's centre and size to scripts by forwarding to engine internal calls. Each
 * public getter zeroes a local Vector3, has the INTERNAL_ method fill it through a pointer and
 * returns the copy; each centre or size setter hands its own by-value parameter on by reference.
 * The collider's numbers live in the engine, so nothing is cached here.
 */
#include "Managed/OrvexEngine/BoxCollider.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void BoxCollider::INTERNAL_get_center(Vector3& value) {
    ORVEX_ICALL("OrvexEngine.BoxCollider::INTERNAL_get_center", void(ScriptObject*, Vector3*))(this, &value);
}
void BoxCollider::INTERNAL_set_center(Vector3& value) {
    ORVEX_ICALL("OrvexEngine.BoxCollider::INTERNAL_set_center", void(ScriptObject*, Vector3*))(this, &value);
}
Vector3 BoxCollider::get_center() {
    Vector3 value{};
    INTERNAL_get_center(value);
    return value;
}
void BoxCollider::set_center(Vector3 value) { INTERNAL_set_center(value); }
void BoxCollider::INTERNAL_get_size(Vector3& value) {
    ORVEX_ICALL("OrvexEngine.BoxCollider::INTERNAL_get_size", void(ScriptObject*, Vector3*))(this, &value);
}
void BoxCollider::INTERNAL_set_size(Vector3& value) {
    ORVEX_ICALL("OrvexEngine.BoxCollider::INTERNAL_set_size", void(ScriptObject*, Vector3*))(this, &value);
}
Vector3 BoxCollider::get_size() {
    Vector3 value{};
    INTERNAL_get_size(value);
    return value;
}
void BoxCollider::set_size(Vector3 value) { INTERNAL_set_size(value); }
// Extents are half sizes, so (1, 2, 3) is sent on as size (2, 4, 6). Going through set_size leaves
// a single engine entry for both properties.
void BoxCollider::set_extents(Vector3 value) { set_size(value * 2.0f); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::BoxCollider, kEngineImage, "OrvexEngine", "BoxCollider") {
    // extents has a setter only; a script that needs it back must read size and halve it.
    c.method(ORVEX_METHOD(Private, INTERNAL_get_center), {"value"})
     .method(ORVEX_METHOD(Private, INTERNAL_set_center), {"value"})
     .property("center", ORVEX_METHOD(Public, get_center), ORVEX_METHOD(Public, set_center))
     .method(ORVEX_METHOD(Private, INTERNAL_get_size), {"value"})
     .method(ORVEX_METHOD(Private, INTERNAL_set_size), {"value"})
     .property("size", ORVEX_METHOD(Public, get_size), ORVEX_METHOD(Public, set_size))
     .property("extents", kNoAccessor, ORVEX_METHOD(Public, set_extents));
}
