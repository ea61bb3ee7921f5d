// An easing function of the kit: (start, end, value) to the blended value.
#pragma once
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace MeshKit {

class MeshDeformEaseFunction final : public System::TypedDelegate<float, float, float, float> {
    ORVEX_SCRIPT_CLASS(MeshDeformEaseFunction);
};

}  // namespace MeshKit
