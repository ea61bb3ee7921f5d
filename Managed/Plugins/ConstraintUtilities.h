// The rotation helpers and the enumerations that the constraint kinds share.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Quaternion.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class Transform; }

namespace Plugins {

class ConstraintUtilities final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ConstraintUtilities);
public:
    enum class RotationInterpolation : int32_t { Linear = 0, Spherical = 1, ConstantSpeed = 2 };
    enum class RotationAxes : int32_t { All = 0, WorldX = 1, WorldY = 2, WorldZ = 3, LocalX = 4, LocalY = 5, LocalZ = 6 };

    // Linear and Spherical move by the frame time times speed; ConstantSpeed turns at most speed
    // degrees a frame, scaled by the game speed.
    static void InterpolateRotationTo(const ScriptRef<OrvexEngine::Transform>& transform, OrvexEngine::Quaternion to,
                                      RotationInterpolation interpolation, float speed);
    // Keeps one Euler axis, world or local, and zeroes the other two.
    static void ApplyRotationAxes(const ScriptRef<OrvexEngine::Transform>& transform, RotationAxes axes);
};

}  // namespace Plugins
