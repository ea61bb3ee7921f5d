// Keeps its object turned the way its camera looks, and clears the colour of its first child's
// material.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Camera; }

namespace TestTools::Samples {

class FacingMarker final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FacingMarker);
public:
    ScriptRef<OrvexEngine::Camera> viewCamera;

    void Awake();
    void Update();
};

}  // namespace TestTools::Samples
