// A joint that allows no relative motion between its two bodies.
#pragma once
#include "Runtime/Physics/Joint.h"

namespace Orvex {

class FixedJoint : public Joint {
public:
    explicit FixedJoint(MemoryLabel label) : Joint(label) {}

    int GetClassID() const override { return kClassFixedJoint; }
    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(FixedJoint)

    void MakeKitJoint() override;
    void ApplyFrameChange(int flags) override;
    void SetEnableCollision(bool enable) override;
};

}  // namespace Orvex
