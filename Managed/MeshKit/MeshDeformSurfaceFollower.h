// Keeps its object on the surface of another builder's sweep layer: at a place across the section
// and a fraction or distance along the path, facing along the path with its up on the surface
// normal, optionally moving along at a constant speed and wrapping at the end.
#pragma once
#include "Managed/MeshKit/MeshDeformFollowMode.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace MeshKit {

class MeshDeformBuilder;

class MeshDeformSurfaceFollower final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MeshDeformSurfaceFollower);
public:
    using Vector3 = OrvexEngine::Vector3;

    ScriptRef<MeshDeformBuilder> builder;
    int32_t layerIndex;
    float alpha;
    float across;
    float rotationSmoothing;
    float heightOffset;
    float frameStep;
    Vector3 rotationOffset;
    MeshDeformFollowMode mode;
    float distance;
    bool paused;
    bool animate;
    float speed;
    float uprightBlend;
    Vector3 uprightRotation;
    bool snapRotation;

    void ctor();
    void UpdatePosition();
    void OpenHelp();

private:
    void Update();
};

}  // namespace MeshKit
