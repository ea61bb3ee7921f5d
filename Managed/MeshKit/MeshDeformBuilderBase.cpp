/*
 * Gives both change notifications empty bodies, so a derived builder that overrides neither
 * ignores them, and one that cares about a single kind of change overrides just that one.
 */
#include "Managed/MeshKit/MeshDeformBuilderBase.h"

#include "Managed/MeshKit/MeshDeformLayer.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

void MeshDeformBuilderBase::OnLayerChanged(const ScriptRef<MeshDeformLayer>&) {}

void MeshDeformBuilderBase::OnShapeChanged(const ScriptRef<MeshDeformShape>&) {}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformBuilderBase, MeshKit::kMeshKitImage, "", "MeshDeformBuilderBase") {
    c.method(ORVEX_METHOD(Public, OnLayerChanged), {"layer"}).method(ORVEX_METHOD(Public, OnShapeChanged), {"shape"});
}
