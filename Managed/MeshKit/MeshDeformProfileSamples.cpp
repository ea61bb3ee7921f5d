/*
 * Gives a new sample object its empty point and length lists, so both can be appended to at once,
 * and registers it with the script runtime as a serializable type.
 */
#include "Managed/MeshKit/MeshDeformProfileSamples.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

void MeshKit::MeshDeformProfileSamples::ctor() {
    points = New<System::List<OrvexEngine::Vector3>>();
    lengths = New<System::List<float>>();
}

ORVEX_REGISTER(MeshKit::MeshDeformProfileSamples, MeshKit::kMeshKitImage, "", "MeshDeformProfileSamples") {
    c.field(ORVEX_FIELD(Public, points)).field(ORVEX_FIELD(Public, lengths)).ctor(ORVEX_METHOD(Public, ctor))
     .attributes(kTypePublic | kTypeSerializable);
}
