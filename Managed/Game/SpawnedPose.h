// The object a pose spawner copies: it keeps the angle and the rotation the spawner hands it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"

namespace Game {

class SpawnedPose final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SpawnedPose);
public:
    float Angle;
    OrvexEngine::Quaternion Rotation;

    void ctor();
};

}  // namespace Game
