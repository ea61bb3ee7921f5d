/*
 * Draws a wire sphere of fixed size at the object's position each time the gizmo callback runs.
 */
#include "Managed/Plugins/GizmoMarker.h"

#include "Managed/OrvexEngine/Gizmos.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
// In world units: only the position is passed on, so the object's scale does not change the
// sphere.
constexpr float kMarkerRadius = 1.25f;
}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

void GizmoMarker::OnDrawGizmos() {
    OrvexEngine::Gizmos::DrawWireSphere(get_transform()->get_position(), ORVEX_FILE_ID::kMarkerRadius);
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::GizmoMarker, Plugins::kPluginsImage, "", "GizmoMarker") {
    c.method(ORVEX_METHOD(Public, OnDrawGizmos));
}
