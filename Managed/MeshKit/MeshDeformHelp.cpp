/*
 * Joins the configured address and a page name into one URL and has the application open it. The
 * two are joined as they stand, so a separator between them must be part of the address.
 */
#include "Managed/MeshKit/MeshDeformHelp.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Application.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

void MeshDeformHelp::Open(const ScriptRef<ScriptString>& page) {
    if (System::String::IsNullOrEmpty(documentationAddress)) return;
    OrvexEngine::Application::OpenURL(System::String::Concat(documentationAddress, page));
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformHelp, MeshKit::kMeshKitImage, "", "MeshDeformHelp") {
    c.field(ORVEX_FIELD(Public, documentationAddress)).method(ORVEX_STATIC_METHOD(Public, Open), {"page"});
}
