/*
 * Adds up the wind that a circular list of sources exerts on a box. ComputeTotalWind reads the
 * level time once, walks from the node after the head until it is back there, and sums
 * ComputeWindForce over the nodes that have a source. Each force takes its direction from the
 * source's Transform and its strength from a pulse that varies with time and box position. The
 * list has no lock, so changes and walks must not overlap.
 */
#include "Runtime/Core/Math/WindSources.h"

#include <cmath>

#include "Runtime/Core/Math/AABBDistance.h"
#include "Runtime/Core/Math/MathConstants.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"

namespace { namespace ORVEX_FILE_ID {

// The head links to itself from static initialisation; at exit every node still linked is
// unlinked, then the head itself.
class WindList {
public:
    WindList() { m_Head.prev = m_Head.next = &m_Head; }
    // With its links nulled a node is no longer IsInList, so a RemoveFromList after this
    // destructor returns early instead of writing through stale links.
    ~WindList() {
        WindNode* node = m_Head.next;
        while (node != nullptr && node != &m_Head) {
            WindNode* next = node->next;
            node->prev = node->next = nullptr;
            node = next;
        }
        m_Head.prev = m_Head.next = nullptr;
    }
    WindNode m_Head;
};

WindList s_WindList;

Transform* SourceTransform(const WindSource& source) {
    if (source.owner == nullptr) return nullptr;
    GameObject* gameObject = source.owner->GetGameObjectPtr();
    if (gameObject == nullptr) return nullptr;
    return static_cast<Transform*>(gameObject->QueryComponentExactClassID(kClassTransform));
}

// A zero vector has no direction: it stays zero rather than becoming NaN.
Vector3f SafeNormalize(const Vector3f& v) {
    const float length = Magnitude(v);
    return length > 0.0f ? v / length : Vector3f();
}

Vector4f Wind(const Vector3f& force, float turbulence) { return Vector4f(force.x, force.y, force.z, turbulence); }

}}  // namespace ::ORVEX_FILE_ID

void WindNode::InsertInList(WindNode& head) {
    // A node already linked is taken out first, or its old neighbours would keep pointing at it;
    // inserting again therefore moves it to the end.
    if (IsInList()) RemoveFromList();
    prev = head.prev;
    next = &head;
    head.prev->next = this;
    head.prev = this;
}

void WindNode::RemoveFromList() {
    if (!IsInList()) return;
    prev->next = next;
    next->prev = prev;
    prev = next = nullptr;
}

WindNode& GetWindSources() { return ORVEX_FILE_ID::s_WindList.m_Head; }

Vector4f ComputeWindForce(const WindSource& source, const AABB& target, float time) {
    using namespace ORVEX_FILE_ID;
    Transform* transform = SourceTransform(source);
    if (transform == nullptr) return Vector4f();

    const Vector3f& center = target.m_Center;
    // Boxes 10 units apart along x or z are one radian out of step. The three cosines times 0.333
    // stay within 0.999 of zero, so a pulseMagnitude of 0.5 keeps the pulse between about 0.5 and
    // 1.5.
    const float phase = center.z * 0.1f + (center.x * 0.1f + time * kPI * source.pulseFrequency);
    const float pulse =
        1.0f + source.pulseMagnitude * (0.333f * (std::cos(phase) + std::cos(phase * 0.375f) + std::cos(phase * 0.05f)));

    if (source.mode == 0) {
        const Vector3f direction = SafeNormalize(transform->TransformDirection(Vector3f(0.0f, 0.0f, 1.0f)));
        return Wind(direction * (pulse * source.mainStrength), pulse * source.turbulence);
    }

    // A source without reach exerts nothing (the attenuation would divide by zero).
    if (!(source.radius != 0.0f)) return Vector4f();
    const Vector3f position = transform->GetPosition();
    // With radius 10 and a squared distance of 25 this is 1 - 25/100 = 0.75; from the radius
    // outwards it is zero or less and the source drops out.
    const float attenuation =
        1.0f - SquaredDistanceToAABB(position, target) / (source.radius * source.radius);
    if (!(attenuation > 0.0f)) return Vector4f();
    // Aiming half an extent above the centre pushes a box centred on the source straight up, where
    // the plain difference would be zero.
    const Vector3f raisedCenter(center.x, center.y + target.m_Extent.y * 0.5f, center.z);
    const Vector3f direction = SafeNormalize(raisedCenter - position);
    const float strength = pulse * attenuation;
    return Wind(direction * (strength * source.mainStrength), strength * source.turbulence);
}

Vector4f ComputeTotalWind(const WindNode& head, const AABB& target) {
    const TimeManager* timeManager = GetTimeManagerPtr();
    const float time = timeManager != nullptr ? float(timeManager->GetTimeSinceLevelLoad()) : 0.0f;
    Vector4f total;
    for (const WindNode* node = head.next; node != nullptr && node != &head; node = node->next) {
        if (node->source != nullptr) total = total + ComputeWindForce(*node->source, target, time);
    }
    return total;
}
