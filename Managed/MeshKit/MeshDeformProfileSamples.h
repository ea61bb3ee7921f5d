// A sampled lathe profile: points along the spline and the arc length up to each.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace MeshKit {

class MeshDeformProfileSamples final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformProfileSamples);
public:
    ScriptRef<System::List<OrvexEngine::Vector3>> points;
    ScriptRef<System::List<float>> lengths;

    void ctor();
};

}  // namespace MeshKit
