/*
 * Evaluates the curve by choosing the section that t falls in and blending the four control points
 * around it.
 */
#include "Managed/Tween/CatmullRom.h"

#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Tween {

OrvexEngine::Vector3 CatmullRomAt(const ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>>& points, float t) {
    using OrvexEngine::Vector3;
    const int32_t sections = points->GetLength() - 3;
    // The cap keeps t = 1 in the last section. With 6 points there are 3 sections: t = 0.5 gives i
    // = 1, u = 0.5, while t = 1 gives i = 2, u = 1 instead of a fourth section.
    const int32_t i = OrvexEngine::Mathf::Min(OrvexEngine::Mathf::FloorToInt(t * float(sections)), sections - 1);
    const float u = t * float(sections) - float(i);
    const Vector3 a = (*points)[i];
    const Vector3 b = (*points)[i + 1];
    const Vector3 c = (*points)[i + 2];
    const Vector3 d = (*points)[i + 3];
    // At u = 0 this reduces to b and at u = 1 to c, so neighbouring sections meet. At u = 0.5 the
    // weights are -0.0625, 0.5625, 0.5625 and -0.0625.
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) + (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) +
                   (-a + c) * u + 2.0f * b);
}

}  // namespace Tween
