// Shows one scene through each render loop in turn: the camera draws forward, then vertex-lit,
// then through the light pre-pass, each for a set number of frames, and starts over.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Camera; }

namespace Game {

class RenderPathCycle final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RenderPathCycle);
public:
    ScriptRef<OrvexEngine::Camera> view;
    int32_t framesPerPath;

    // The path of the frame; forward from the first frame, for a count of 0 or less as well.
    static int32_t PathAt(int32_t frame, int32_t framesPerPath);
    void ctor();

private:
    int32_t shownPath;

    void Update();
};

}  // namespace Game
