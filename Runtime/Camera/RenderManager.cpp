#include "Runtime/Camera/RenderManager.h"

void RenderManager::RenderOffscreenCameras() {}
void RenderManager::RenderCameras() {}

RenderManager& GetRenderManager() {
    static RenderManager manager;
    return manager;
}
