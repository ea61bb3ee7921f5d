// The pool of temporary render textures. A released texture keeps its device surfaces and goes
// to the next request with the same description; textures nobody asked for during a number of
// collections are destroyed.
#pragma once
#include <map>

#include "Runtime/Core/Memory/MemoryPool.h"

class RenderTexture;

// Request flags of GetTempBuffer.
enum TempBufferFlags {
    kTempBufferCube = 1,
    kTempBufferScriptUse = 2,  // marks the texture script-owned and discards its contents on reuse
    kTempBufferDepthVariant = 4,
};

// readWrite of GetTempBuffer: 0 sRGB in linear rendering, 1 linear, 2 sRGB.
enum TempBufferReadWrite { kTempBufferReadWriteDefault = 0, kTempBufferLinear = 1, kTempBufferSRGB = 2 };

class RenderBufferManager {
public:
    RenderBufferManager();
    ~RenderBufferManager();
    RenderBufferManager(const RenderBufferManager&) = delete;
    RenderBufferManager& operator=(const RenderBufferManager&) = delete;

    // Sizes below 1 take the current camera's pixel size (divided by -size when negative). Null for
    // an invalid request or when no camera is current.
    RenderTexture* GetTempBuffer(int width, int height, int depthFormat, int colorFormat, int flags, int readWrite,
                                 int antiAliasing);
    void ReleaseTempBuffer(RenderTexture* texture);
    // Destroys the free textures released more than `framesToKeep` collections ago.
    void GarbageCollect(int framesToKeep);
    // Destroys every pooled texture.
    void Cleanup();

    size_t GetFreeCount() const;
    size_t GetHandedOutCount() const { return m_HandedOut.size(); }

private:
    // The size a texture was asked for: making its surfaces may shrink a size the device cannot
    // take, and the texture must still match the request that made it.
    struct RequestedSize {
        int width;
        int height;
    };
    // Oldest release first.
    struct FreeEntry {
        FreeEntry* previous;
        FreeEntry* next;
        int releaseFrame;
        int instanceID;
        RequestedSize requested;
    };
    RenderTexture* TakeFreeTexture(RequestedSize size, int depthFormat, int colorFormat, int dimension, bool sRGB,
                                   int antiAliasing, bool depthVariant);
    void RemoveEntry(FreeEntry& entry);

    FreeEntry* m_FirstFree = nullptr;
    FreeEntry* m_LastFree = nullptr;
    MemoryPool m_EntryPool;
    // Instance ID to the size it was asked for.
    std::map<int, RequestedSize> m_HandedOut;
    int m_CreationCount = 0;
    int m_FrameCount = 0;
};

// The current camera's pixel size; cameras install the query (none is current without it).
void SetCurrentCameraPixelSizeQuery(bool (*query)(int& width, int& height));

void CreateRenderBufferManager();
// Cleans the pool up first.
void DestroyRenderBufferManager();
// Null outside the engine's lifetime.
RenderBufferManager* GetRenderBufferManagerPtr();
RenderBufferManager& GetRenderBufferManager();
