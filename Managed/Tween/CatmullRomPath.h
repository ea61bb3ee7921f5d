// The path tween's interpolator: its own copy of the control points and the point at a fraction
// of the curve through them.
#pragma once
#include "Managed/Tween/TweenKit.h"

namespace Tween {

class TweenKit::CatmullRomPath final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(CatmullRomPath);
public:
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> controlPoints;

    // At least 4 points; fraction 0 is the second, 1 the second to last.
    void ctor(const ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>>& points);
    OrvexEngine::Vector3 PointAt(float t);
};

}  // namespace Tween
