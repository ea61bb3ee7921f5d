/*
 * Turns each 2-D collision message into one line of text for a test to compare. OnCollisionEnter2D
 * reads the collision through its script getters and appends to the shared list from
 * Collision2DEvents, which keeps growing until a test empties it.
 */
#include "Tests/Runtime/Physics/Collision2DScript.h"

#include <cstdio>

#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingWrapper.h"

namespace OrvexTest {

std::vector<std::string>& Collision2DEvents() {
    static std::vector<std::string> events;
    return events;
}

}  // namespace OrvexTest

namespace { namespace ORVEX_FILE_ID {

// A reference with no component behind it gives "null", so a missing collider shows in the text.
std::string OwnerName(const ScriptRef<OrvexEngine::Collider2D>& collider) {
    auto* component = ScriptingObjectToObject<Component>(collider.Object());
    return component != nullptr ? component->GetGameObject().GetName() : "null";
}

std::string Rounded(float value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%.0f", value);
    return text;
}

// Values within 0.01 of zero count as none, so small noise in a velocity does not change the text.
std::string Sign(float value) { return value > 0.01f ? "+" : value < -0.01f ? "-" : "0"; }

}}  // namespace ::ORVEX_FILE_ID

namespace PhysicsTestScripts {

// A ball landing on a floor without a body, with one contact of normal y 1, gives for example
// "Ball:Floor:nobody:1:1:Floor/Ball:-".
void Collision2DScript::OnCollisionEnter2D(const ScriptRef<OrvexEngine::Collision2D>& collision) {
    using namespace ORVEX_FILE_ID;
    auto* behaviour = static_cast<::MonoBehaviour*>(ScriptingWrapper::GetCachedPtr(this));
    std::string text = std::string(behaviour != nullptr ? behaviour->GetName() : "?") + ":";
    if (!collision) {
        OrvexTest::Collision2DEvents().push_back(text + "null");
        return;
    }
    const auto contacts = collision->get_contacts();
    // A missing array gives -1, which tells it from an empty one; both leave out the contact part.
    const int count = contacts ? contacts->GetLength() : -1;
    text += OwnerName(collision->get_collider()) + ":" + (collision->get_rigidbody() ? "body" : "nobody") + ":" +
            std::to_string(count);
    if (count > 0) {
        OrvexEngine::ContactPoint2D& first = (*contacts)[0];
        text += ":" + Rounded(first.get_normal().y) + ":" + OwnerName(first.get_collider()) + "/" +
                OwnerName(first.get_otherCollider());
    }
    text += ":" + Sign(collision->get_relativeVelocity().y);
    OrvexTest::Collision2DEvents().push_back(text);
}

}  // namespace PhysicsTestScripts

ORVEX_REGISTER(PhysicsTestScripts::Collision2DScript, OrvexTest::kPhysicsScriptsImage, "Physics", "Collision2DScript") {
    c.method(ORVEX_METHOD(Private, OnCollisionEnter2D), {"collision"});
}
