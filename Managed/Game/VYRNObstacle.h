// An obstacle that can be switched on and off, facing along its forward axis; it names the face
// a collision came from and draws its cone for debugging.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace Game {

class VYRNObstacle final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(VYRNObstacle);
public:
    enum class CollisionFace : int32_t { Front = 0, Back = 1, Left = 2, Right = 3, Top = 4, Bottom = 5 };
    class FaceHandler final : public System::TypedDelegate<void, CollisionFace> { ORVEX_SCRIPT_CLASS(FaceHandler); };

    float ConeLength;
    float ConeRadius;
    float ConeAngle;
    CollisionFace Face;
    bool Active;

    void ctor();
    bool IsActive();
    void Activate();
    void Deactivate();
    OrvexEngine::Vector3 Forward();
    void DrawCone();
    void LogFace();
    void LogHit();
};

}  // namespace Game
