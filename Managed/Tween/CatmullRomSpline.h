// A Catmull-Rom spline over its own copy of the control points.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"

template <class E> class ScriptArrayOf;

namespace Tween {

class CatmullRomSpline final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(CatmullRomSpline);
public:
    using Points = ScriptArrayOf<OrvexEngine::Vector3>;
    ScriptRef<Points> points;

    void ctor(const ScriptRef<Points>& controlPoints);
    OrvexEngine::Vector3 Interp(float t);
};

}  // namespace Tween
