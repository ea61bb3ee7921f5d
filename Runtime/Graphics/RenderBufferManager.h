// The pool of temporary render textures. No texture is lent out until render textures exist,
// so a collection has nothing to release yet.
#pragma once

class RenderBufferManager {
public:
    // Releases the textures unused for more than `frames` frames (0: every one not used this frame).
    void GarbageCollect(int frames);
    int GetTextureCount() const { return m_TextureCount; }

private:
    int m_TextureCount = 0;
};

void CreateRenderBufferManager();
void DestroyRenderBufferManager();
// Null outside the engine's lifetime.
RenderBufferManager* GetRenderBufferManagerPtr();
