// The uniform Catmull-Rom curve that paths, path tweens and splines share.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"

template <class E> class ScriptArrayOf;

namespace Tween {

// The point at fraction t of the curve through control points c[0..L-1]: L - 3 sections, t = 0
// at c[1] and t = 1 at c[L-2]; t above 1 extrapolates along the last section. An index outside
// the array (t below 0, fewer than 4 points) raises the runtime's index error.
OrvexEngine::Vector3 CatmullRomAt(const ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>>& points, float t);

}  // namespace Tween
