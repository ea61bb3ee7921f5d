// Framebuffer objects of the OpenGL ES 3.0 device, one per distinct set of attached surfaces,
// and the single-sample renderbuffers that resolves read from.
#pragma once
#include <cstdint>
#include <map>
#include <tuple>

class RenderSurfaceGLES30;
class RenderBufferGLES30;

struct FramebufferKeyGLES30 {
    int colorCount = 0;
    RenderSurfaceGLES30* colors[4] = {};
    RenderSurfaceGLES30* depth = nullptr;
    int face = -1;

    bool Holds(const RenderSurfaceGLES30* surface) const;
    bool operator<(const FramebufferKeyGLES30& other) const;
};

struct FramebufferGLES30 {
    uint32_t name = 0;
    FramebufferKeyGLES30 key;
    // A framebuffer the shell made and recorded here stays the shell's to delete.
    bool ownsName = true;

    // The first colour attachment with a surface (-1 when none).
    int FirstColorIndex() const;
};

class FramebufferCacheGLES30 {
public:
    FramebufferCacheGLES30() = default;
    ~FramebufferCacheGLES30();
    FramebufferCacheGLES30(const FramebufferCacheGLES30&) = delete;
    FramebufferCacheGLES30& operator=(const FramebufferCacheGLES30&) = delete;

    // The record of the key, made (with its framebuffer) on first use; an existing GL name is only
    // recorded, and replaces the name of a record that has the key already.
    FramebufferGLES30* GetFramebuffer(const FramebufferKeyGLES30& key, int64_t existingName = -1);
    RenderBufferGLES30* GetResolveRenderBuffer(uint32_t internalFormat, int width, int height);
    FramebufferGLES30* GetTempFramebuffer(uint32_t colorFormat, uint32_t depthFormat, int width, int height);
    // Drops every record that uses the surface, deleting the framebuffers the cache made.
    void RemoveSurface(const RenderSurfaceGLES30* surface);
    // After a context loss: frees everything without deleting GL objects.
    void ForgetNames();
    size_t GetFramebufferCount() const { return m_Framebuffers.size(); }

private:
    std::map<FramebufferKeyGLES30, FramebufferGLES30*> m_Framebuffers;
    std::map<std::tuple<uint32_t, int, int>, RenderBufferGLES30*> m_RenderBuffers;
};

// Binds the record's framebuffer with its draw buffers, invalidating the surfaces that asked for it.
void BindFramebufferGLES30(FramebufferGLES30& record);
