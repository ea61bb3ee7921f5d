/*
 * Draws the random placement of scattered copies, writes their vertices and moves the places along
 * the path over time. The draws come from the engine's shared Random, so a repeatable result needs
 * the same calls in the same order.
 */
#include "Managed/MeshKit/MeshDeformScatter.h"

#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/WrappedDistance.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Time.h"

namespace MeshKit::MeshDeformScatter {

using OrvexEngine::Mathf;
using OrvexEngine::Random;

int32_t CopiesToPlace(int32_t count, const ScriptRef<ScriptArrayOf<Vector3>>& source) {
    return source && source->GetLength() > 0 ? count : 0;
}

float SampleDistribution(const ScriptRef<OrvexEngine::AnimationCurve>& curve) {
    // A point drawn in the unit square is kept when it lies under the curve, which makes x
    // likelier where the curve is high. A constant curve of 0.25 keeps about one draw in four, and
    // heights above 1 act as 1.
    for (int32_t attempt = 0; attempt < kDistributionAttempts; ++attempt) {
        const float x = Random::get_value();
        const float y = Random::get_value();
        if (y < curve->Evaluate(x)) return x;
    }
    return Random::get_value();
}

Vector3 DrawScale(Vector3 scale, Vector3 minScale, Vector3 maxScale, float factor) {
    Vector3 s;
    // Separate statements fix the order of the draws; C++ would leave it open among a
    // constructor's arguments.
    s.x = (scale.x + Mathf::Lerp(minScale.x, maxScale.x, Random::get_value())) * factor;
    s.y = (scale.y + Mathf::Lerp(minScale.y, maxScale.y, Random::get_value())) * factor;
    s.z = (scale.z + Mathf::Lerp(minScale.z, maxScale.z, Random::get_value())) * factor;
    return s;
}

float DrawAlong(bool useDistribution, const ScriptRef<OrvexEngine::AnimationCurve>& curve) {
    return useDistribution ? SampleDistribution(curve) : Random::get_value();
}

Quaternion DrawTurn(Vector3 rotation, Vector3 randomRotation) {
    // One draw ties the axes together: 0.75 with a random rotation of (10, 20, 0) adds (5, 10, 0).
    return Quaternion::Euler(rotation + randomRotation * ((Random::get_value() - 0.5f) * 2));
}

int32_t WriteCopy(const OrvexEngine::Matrix4x4& m, const ScriptRef<ScriptArrayOf<Vector3>>& source,
                  const ScriptRef<ScriptArrayOf<OrvexEngine::Vector2>>& sourceUv, Vector3 offset, ScriptArrayOf<Vector3>& vertices,
                  ScriptArrayOf<OrvexEngine::Vector2>& uvs, int32_t w) {
    // The caller must leave room for n entries from w on in both arrays. A missing source writes
    // nothing and gives w back.
    const int32_t n = source ? source->GetLength() : 0;
    for (int32_t j = 0; j < n; ++j, ++w) {
        vertices[w] = m.MultiplyPoint3x4((*source)[j] + offset);
        uvs[w] = sourceUv && j < sourceUv->GetLength() ? (*sourceUv)[j] : OrvexEngine::Vector2(0, 0);
    }
    return w;
}

void Drift(OrvexEngine::Component& layer, bool active, float speed, float inverseLength, float& alongOffset) {
    if (!active || speed == 0) return;
    // Speed 2 on a path of length 10 over 0.5 seconds moves the offset by 0.1.
    alongOffset = WrappedDistance(alongOffset, speed * inverseLength * OrvexEngine::Time::get_deltaTime(), 1);
    const ScriptRef<MeshDeformBuilder> builder = layer.get_gameObject()->GetComponent<MeshDeformBuilder>();
    if (OrvexEngine::IsLiveReference(builder)) builder->dirty = true;
}

}  // namespace MeshKit::MeshDeformScatter
