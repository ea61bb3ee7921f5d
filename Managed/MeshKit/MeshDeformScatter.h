// The random placement shared by the scatter layers: the draws of each copy in their fixed order,
// the copy's vertices written through its placement, and the drift of the places along the path.
#pragma once
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {
class AnimationCurve;
class Component;
}

namespace MeshKit::MeshDeformScatter {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

// The copies a build places: none for a source of no vertices, whose copies would write nothing,
// so that a huge count over an empty mesh does not spin through its draws.
int32_t CopiesToPlace(int32_t count, const ScriptRef<ScriptArrayOf<Vector3>>& source);

// Draws before the distribution gives up and places the copy evenly instead.
inline constexpr int32_t kDistributionAttempts = 1000;

// A number in 0..1 distributed as the curve; uniform when the curve stays at or below 0.
float SampleDistribution(const ScriptRef<OrvexEngine::AnimationCurve>& curve);

// (scale + Lerp(min, max, R)) × factor per component, one draw each for x, y and z.
Vector3 DrawScale(Vector3 scale, Vector3 minScale, Vector3 maxScale, float factor);

// The along fraction: from the distribution when asked, else one draw.
float DrawAlong(bool useDistribution, const ScriptRef<OrvexEngine::AnimationCurve>& curve);

// Euler(rotation + (R − 0.5) × 2 × random) from one draw for all three axes.
Quaternion DrawTurn(Vector3 rotation, Vector3 randomRotation);

// The source vertices (moved by `offset`) through `m` and their texture coordinates, from `w`
// on; returns the position after them.
int32_t WriteCopy(const OrvexEngine::Matrix4x4& m, const ScriptRef<ScriptArrayOf<Vector3>>& source,
                  const ScriptRef<ScriptArrayOf<OrvexEngine::Vector2>>& sourceUv, Vector3 offset, ScriptArrayOf<Vector3>& vertices,
                  ScriptArrayOf<OrvexEngine::Vector2>& uvs, int32_t w);

// Advances the offset by speed × inverse length × the frame time, wrapped at 1, and marks the
// layer's own builder for a rebuild. A step of no number, or an infinite one, starts it again from
// 0: the offset would stay no number for good, and so would every copy.
void Drift(OrvexEngine::Component& layer, bool active, float speed, float inverseLength, float& alongOffset);

}  // namespace MeshKit::MeshDeformScatter
