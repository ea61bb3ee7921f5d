// An open spiral from a start to an end radius over a number of turns, rising along local Z.
#pragma once
#include "Managed/MeshKit/MeshDeformShape.h"

namespace MeshKit {

class MeshDeformSpiralShape final : public MeshDeformShape {
    ORVEX_SCRIPT_CLASS(MeshDeformSpiralShape);
public:
    float startRadius;
    float endRadius;
    float rise;
    float turns;
    float riseBias;
    bool clockwise;
    int32_t pointsPerTurn;

    void ctor();
    void BuildShape() override;
};

}  // namespace MeshKit
