// The finger path sample: each finger draws its path on the plane z = 0, with markers where it
// went down, started and stopped moving and went up.
#pragma once
#include "Managed/Game/Demos/GestureSampleBase.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Game {

class FingerPath;

class FingerPathSample final : public GestureSampleBase {
    ORVEX_SCRIPT_CLASS(FingerPathSample);
public:
    ScriptRef<OrvexEngine::GameObject> linePrefab;
    ScriptRef<OrvexEngine::GameObject> downMarker;
    ScriptRef<OrvexEngine::GameObject> moveBeginMarker;
    ScriptRef<OrvexEngine::GameObject> moveEndMarker;
    ScriptRef<OrvexEngine::GameObject> upMarker;
    ScriptRef<ScriptArrayOf<ScriptRef<FingerPath>>> paths;

    void Start() override;
    ScriptRef<ScriptString> GetHelpText() override;
    void OnEnable();
    void OnDisable();
    // A finger beyond the paths raises the index failure for its event.
    void OnFingerDown(int32_t fingerIndex, Vector2 position);
    void OnFingerUp(int32_t fingerIndex, Vector2 position, float heldSeconds);
    void OnFingerMoveBegin(int32_t fingerIndex, Vector2 position);
    void OnFingerMove(int32_t fingerIndex, Vector2 position);
    void OnFingerMoveEnd(int32_t fingerIndex, Vector2 position);

private:
    void Hook(bool add);
};

}  // namespace Game
