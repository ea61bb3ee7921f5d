/*
 * Turns its object to face against the camera's view direction on every update. Awake settles
 * which camera is used, and Update relies on that choice without checking it again.
 */
#include "Managed/TestTools/Samples/FacingMarker.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools::Samples {

void FacingMarker::Awake() {
    // A camera assigned beforehand is kept; the main camera is only the fallback.
    if (!OrvexEngine::IsLiveReference(viewCamera)) viewCamera = OrvexEngine::Camera::get_main();
}

void FacingMarker::Update() {
    const ScriptRef<OrvexEngine::Transform> view = viewCamera->get_transform();
    // Only the camera's orientation counts, not its position: a view along (0, 0, 1) gives a
    // forward of (0, 0, -1).
    get_transform()->set_rotation(OrvexEngine::Quaternion::LookRotation(-view->get_forward(), view->get_up()));
    // Needs a first child with a renderer.
    get_transform()->GetChild(0)->get_renderer()->get_material()->set_color(OrvexEngine::Color(0, 0, 0, 0));
}

}  // namespace TestTools::Samples

ORVEX_REGISTER(TestTools::Samples::FacingMarker, TestTools::kTestToolsImage, "", "FacingMarker") {
    c.field(ORVEX_FIELD(Public, viewCamera)).method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, Update));
}
