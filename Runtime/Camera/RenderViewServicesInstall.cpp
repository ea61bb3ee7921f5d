// Texture and mesh drawing's questions about the render window and the current camera, answered
// by the render manager. Installed when the library loads.
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Graphics/RenderViewServices.h"

namespace { namespace ORVEX_FILE_ID {

RenderViewServices MakeServices() {
    RenderViewServices services;
    services.windowRect = [] { return GetRenderManager().GetWindowRect(); };
    services.currentCameraView = [](Matrix4x4f& worldToCamera) {
        const Camera* camera = GetRenderManager().GetCurrentCamera();
        if (camera == nullptr) return false;
        worldToCamera = camera->GetWorldToCameraMatrix();
        return true;
    };
    return services;
}

const bool s_Installed = (SetRenderViewServices(MakeServices()), true);

}}  // namespace ::ORVEX_FILE_ID
