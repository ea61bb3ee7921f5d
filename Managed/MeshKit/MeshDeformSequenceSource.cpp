/*
 * Sets a new sequence entry's starting values and registers its fields with the script runtime,
 * split into saved settings and values worked out again later.
 */
#include "Managed/MeshKit/MeshDeformSequenceSource.h"

#include "Managed/MeshKit/MeshDeformSubmesh.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace MeshKit {

void MeshDeformSequenceSource::ctor() {
    name = "Piece"_s;
    // LaySequence reads this list's count with no null check, and the list is not saved, so it has
    // to exist from construction on.
    submeshes = New<System::List<ScriptRef<MeshDeformSubmesh>>>();
    placement = MeshDeformPlacement::Random;
    // Scale and offset are not set here because LaySequence adds them to the layer's own: with a
    // layer scale of 1, an entry scale of 0.5 gives 1.5.
    weight = 1;
    interval = 1;
    position = 0.5f;
}

}  // namespace MeshKit

// Fields are listed in the order the class declares them.
ORVEX_REGISTER(MeshKit::MeshDeformSequenceSource, MeshKit::kMeshKitImage, "", "MeshDeformSequenceSource") {
    // What a load or a sequence build derives is not saved.
    c.field(ORVEX_FIELD(Public, name)).field(ORVEX_FIELD(Public, sourceObject)).nonSerialized(ORVEX_FIELD(Public, materials))
     .nonSerialized(ORVEX_FIELD(Public, submeshes)).nonSerialized(ORVEX_FIELD(Public, vertices)).nonSerialized(ORVEX_FIELD(Public, uv))
     .nonSerialized(ORVEX_FIELD(Public, triangles)).field(ORVEX_FIELD(Public, enabled)).field(ORVEX_FIELD(Public, offset))
     .field(ORVEX_FIELD(Public, scale)).field(ORVEX_FIELD(Public, gapBefore)).field(ORVEX_FIELD(Public, gapAfter))
     .nonSerialized(ORVEX_FIELD(Public, bounds)).nonSerialized(ORVEX_FIELD(Public, useCount))
     .nonSerialized(ORVEX_FIELD(Public, cumulativeWeight)).field(ORVEX_FIELD(Public, placement)).field(ORVEX_FIELD(Public, weight))
     .field(ORVEX_FIELD(Public, interval)).field(ORVEX_FIELD(Public, position)).nonSerialized(ORVEX_FIELD(Public, placed))
     .ctor(ORVEX_METHOD(Public, ctor)).attributes(kTypePublic | kTypeSerializable);
}
