// Copies its prefab at its own pose when it starts and hands the copy its angle and rotation.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Game {

class SpawnedPose;

class PoseSpawner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PoseSpawner);
public:
    ScriptRef<SpawnedPose> Prefab;
    float SpawnAngle;
    OrvexEngine::Quaternion SpawnRotation;
    // Set in the prefab; nothing reads them.
    float settingA;
    float settingB;
    float settingC;
    float settingD;
    OrvexEngine::Vector3 settingScale;

    void ctor();

private:
    void Start();
};

}  // namespace Game
