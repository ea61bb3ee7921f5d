// Places its object, in the world of an orthographic camera, where another camera sees the target
// on screen: interface markers that follow objects of the scene.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/Plugins/TransformConstraint.h"

namespace OrvexEngine { class Camera; }

namespace Plugins {

class ScreenPositionConstraint final : public TransformConstraint {
    ORVEX_SCRIPT_CLASS(ScreenPositionConstraint);
public:
    enum class ScreenOffsetSpace : int32_t { World = 0, Viewport = 1 };
    enum class OffscreenMode : int32_t { Unlimited = 0, ClampToRange = 1, StopOutsideRange = 2 };

    ScriptRef<OrvexEngine::Camera> targetCamera;
    ScriptRef<OrvexEngine::Camera> orthoCamera;
    OrvexEngine::Vector3 offset;
    ScreenOffsetSpace offsetSpace;
    OffscreenMode offscreenMode;
    OrvexEngine::Vector2 horizontalRange;
    OrvexEngine::Vector2 verticalRange;

    void Awake() override;
    // Without both cameras found in Awake the step does nothing.
    void OnConstraintUpdate() override;

private:
    void ctor();
};

}  // namespace Plugins
