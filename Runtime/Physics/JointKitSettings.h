// The joint setting records as the kit takes them: angles in radians.
#pragma once
#include "Platform/PhysicsKit/KitTypes.h"
#include "Runtime/Physics/Joint.h"
#include "Runtime/Physics/JointSettings.h"

namespace Orvex {

inline PhysicsKit::SoftLimit KitAngularLimit(const SoftJointLimit& limit) {
    return {DegreesToKit(limit.limit), limit.bounciness, limit.spring, limit.damper};
}

inline PhysicsKit::SoftLimit KitLinearLimit(const SoftJointLimit& limit) {
    return {limit.limit, limit.bounciness, limit.spring, limit.damper};
}

inline PhysicsKit::JointDrive KitDrive(const JointDrive& drive) {
    return {drive.mode, drive.positionSpring, drive.positionDamper, drive.maximumForce};
}

}  // namespace Orvex
