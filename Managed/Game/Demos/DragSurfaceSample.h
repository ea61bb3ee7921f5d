// The drag surface sample: the toolbox's dragged objects follow the finger freely, or over one of
// two surfaces that the mode button shows in turn; every change of mode puts the objects back.
#pragma once
#include <cstdint>

#include "Managed/Game/Demos/GestureSampleBase.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class Behaviour; class Collider; class Transform; }
namespace Plugins { class TBGestureRouter; }

namespace Game {

enum class DragSurfaceMode : int32_t { Free = 0, SurfaceB = 1, SurfaceA = 2 };

class DragSurfaceSample final : public GestureSampleBase {
    ORVEX_SCRIPT_CLASS(DragSurfaceSample);
public:
    ScriptRef<Plugins::TBGestureRouter> dragSettings;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Transform>>> movableObjects;
    ScriptRef<OrvexEngine::Collider> surfaceA;
    ScriptRef<OrvexEngine::Collider> surfaceB;
    ScriptRef<OrvexEngine::Behaviour> toggledBehaviour;
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> savedPositions;
    DragSurfaceMode mode;
    OrvexEngine::Rect modeButtonRect;

    void Start() override;
    ScriptRef<ScriptString> GetHelpText() override;
    void SavePositions();
    void RestorePositions();
    // Modes 0 to 2 put the objects back first; any value is stored.
    void SetMode(DragSurfaceMode value);
    void ToggleBehaviour();
    void OnGUI();
};

}  // namespace Game
