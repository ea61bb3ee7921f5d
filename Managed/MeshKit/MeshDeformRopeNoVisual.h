// Draws nothing; the rope still simulates.
#pragma once
#include "Managed/MeshKit/MeshDeformRopeVisual.h"

namespace MeshKit {

class MeshDeformRopeNoVisual final : public MeshDeformRopeVisual {
    ORVEX_SCRIPT_CLASS(MeshDeformRopeNoVisual);
};

}  // namespace MeshKit
