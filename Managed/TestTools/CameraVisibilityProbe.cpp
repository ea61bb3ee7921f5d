/*
 * Judges whether a renderer can be seen by testing its bounds against the planes of a camera's
 * frustum, then lets the mode pick which answer passes.
 */
#include "Managed/TestTools/CameraVisibilityProbe.h"

#include "Managed/OrvexEngine/GeometryUtility.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools {

bool CameraVisibilityProbe::CompareTyped(ScriptRef<OrvexEngine::Renderer> first, ScriptRef<OrvexEngine::Camera> second) {
    // Only the box and the planes count, so a renderer hidden behind another object is still in
    // view.
    const bool inView = OrvexEngine::GeometryUtility::TestPlanesAABB(OrvexEngine::GeometryUtility::CalculateFrustumPlanes(second), first->get_bounds());
    switch (mode) {
    case Mode::InView: return inView;
    case Mode::OutOfView: return !inView;
    }
    RaiseUnknownMode();
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::CameraVisibilityProbe::Mode, TestTools::kTestToolsImage, "", "Mode") {
    c.nestedIn<TestTools::CameraVisibilityProbe>().constant("InView", 0).constant("OutOfView", 1);
}

ORVEX_REGISTER(TestTools::CameraVisibilityProbe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "CameraVisibilityProbe") {
    c.field(ORVEX_FIELD(Public, mode));
}
