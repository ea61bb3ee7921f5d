// Passes when a renderer's world bounds lie in a camera's view (InView) or outside it (OutOfView).
#pragma once
#include "Managed/TestTools/TypedComparisonProbe.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Renderer.h"

namespace TestTools {

class CameraVisibilityProbe final : public TypedComparisonProbe<ScriptRef<OrvexEngine::Renderer>, ScriptRef<OrvexEngine::Camera>> {
    ORVEX_SCRIPT_CLASS(CameraVisibilityProbe);
public:
    enum class Mode : int32_t { InView = 0, OutOfView = 1 };
    Mode mode;

    int32_t GetSearchDepth() override { return 2; }
    bool CompareTyped(ScriptRef<OrvexEngine::Renderer> first, ScriptRef<OrvexEngine::Camera> second) override;
};

}  // namespace TestTools
