// Textures, shaders and render textures live in the layers above the device, so reloading them
// after a context loss goes through a function those layers install at start-up.
#pragma once
#include <cstdint>

enum GraphicsResourceReloadFlags : uint32_t {
    kReloadRenderTextures = 1,
    kReloadShaders = 2,
    kReloadTextures = 4,
    kReloadAllGraphicsResources = 7,
};

// Called once per requested kind, with that kind's single flag.
using GraphicsResourceReloadFunction = void (*)(uint32_t kind);
void SetGraphicsResourceReloadFunction(GraphicsResourceReloadFunction function);
GraphicsResourceReloadFunction GetGraphicsResourceReloadFunction();

// Textures first, then shaders, then render textures; nothing happens while none is installed.
void ReloadGraphicsResources(uint32_t flags);
