// Moves its object under every finger that goes down, keeping its distance from the main camera.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Plugins {

class FingerDownFollower final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FingerDownFollower);
public:
    void OnEnable();
    void OnDisable();

private:
    void OnFingerDown(int32_t index, OrvexEngine::Vector2 position);
    OrvexEngine::Vector3 ScreenToWorld(OrvexEngine::Vector2 position);
};

}  // namespace Plugins
