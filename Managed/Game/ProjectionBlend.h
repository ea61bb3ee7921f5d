// Switches its camera between perspective and orthographic projection over a short transition,
// writing a row-by-row blend of the two projections until the camera takes the other mode.
#pragma once
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class ProjectionBlend final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ProjectionBlend);
public:
    float Duration;
    bool StartRequested;
    bool Running;
    float Progress;
    float OrthoSize;

    void ctor();
    static OrvexEngine::Matrix4x4 Blend(OrvexEngine::Matrix4x4 from, OrvexEngine::Matrix4x4 to, float weight);

private:
    void Update();
    void LateUpdate();
};

}  // namespace Game
