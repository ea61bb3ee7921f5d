/*
 * Sends one reload kind per call to the class that handles it and returns nothing, so the caller
 * learns no outcome.
 */
#include "Runtime/Graphics/GraphicsResourceReloading.h"

#include "Runtime/GfxDevice/GraphicsResourceReload.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/Shaders/Shader.h"

void ReloadEngineGraphicsResources(uint32_t kind) {
    switch (kind) {
        case kReloadTextures: Texture::ReloadAll(false, true, false); break;
        case kReloadShaders: Shader::ReloadAllShaders(); break;
        // Render textures make their surfaces again on their next use.
        case kReloadRenderTextures: RenderTexture::ReleaseAll(); break;
        // A kind with no case here is ignored.
        default: break;
    }
}
