// What the device cannot reload itself after a context loss: textures, shaders and render
// textures, one kind per call (the device's reload function, installed at start-up).
#pragma once
#include <cstdint>

void ReloadEngineGraphicsResources(uint32_t kind);
