// Places its object by three curves of the game time since start.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class AnimationCurve; }

namespace Game {

class CurvePositionAnimator final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CurvePositionAnimator);
public:
    using Curve = ScriptRef<OrvexEngine::AnimationCurve>;
    Curve curveX;
    Curve curveY;
    Curve curveZ;

    void SetCurves(const Curve& x, const Curve& y, const Curve& z);

private:
    void Update();
};

}  // namespace Game
