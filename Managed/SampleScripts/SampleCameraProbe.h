// Not in the sample data; tests place it on a camera with the touch orbit and pinch-zoom cameras
// and drive the player from an event file. It asks for 60 frames a second, so that the game time
// steps with the event file's ticks; every frame, after the cameras have moved, it logs the
// game time, the orbit camera's last pan time and goals, its pan offset, the lens's field of view
// and whether the camera's image effects still run.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace SampleScripts {

class SampleCameraProbe final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SampleCameraProbe);
public:
    void Awake();
    void LateUpdate();
};

}  // namespace SampleScripts
