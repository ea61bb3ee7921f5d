// Turns the pointer into per-object mouse messages for scripts, once per frame: what the GUI
// layers, 3-D physics and 2-D physics find under the pointer through each camera gets pressed,
// dragged, released, entered, hovered and left.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Physics2DClasses.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {

class Camera;
class GameObject;

class SendMouseEvents final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SendMouseEvents);
public:
    // The object that gets the messages and the camera it was seen through.
    struct HitInfo {
        ScriptRef<GameObject> target;
        ScriptRef<Camera> camera;

        void SendMessage(const ScriptRef<ScriptString>& name) const;
        static bool Compare(const HitInfo& lhs, const HitInfo& rhs);
        // Both the target and the camera are alive.
        static bool IsValid(const HitInfo& hit);
    };

    // Index 0 of the hits is the GUI layers', 1 3-D physics', 2 2-D physics'.
    static constexpr int32_t kHitCount = 3;

    static void DoSendMouseEvents(int32_t mouseUsed, int32_t skipRTCameras);

    static inline ScriptRef<ScriptArrayOf<HitInfo>> m_LastHit;
    static inline ScriptRef<ScriptArrayOf<HitInfo>> m_MouseDownHit;
    static inline ScriptRef<ScriptArrayOf<HitInfo>> m_CurrentHit;
    static inline ScriptRef<ScriptArrayOf<RaycastHit2D>> m_MouseRayHits2D;
    static inline ScriptRef<ScriptArrayOf<ScriptRef<Camera>>> m_Cameras;

private:
    static void EnsureStaticFields();
    static void HitThroughCamera(Camera& camera, Vector3 mousePosition);
    static void SendEvents(int32_t i, const HitInfo& hit);
};

}  // namespace OrvexEngine
