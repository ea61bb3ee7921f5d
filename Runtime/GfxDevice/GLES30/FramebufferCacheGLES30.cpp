/*
 * Builds and caches GL framebuffer objects by the set of surfaces attached to them, and binds them
 * for drawing. GetFramebuffer looks a key up in an ordered map and, on a miss, either creates and
 * attaches a framebuffer or records a name handed in by the caller; ownsName then decides whether
 * the name is deleted with its record. GetTempFramebuffer takes the same path with renderbuffers
 * that GetResolveRenderBuffer keeps by format and size. Keys hold raw surface pointers, so a
 * surface must go through RemoveSurface before it is destroyed, or a later surface at the same
 * address would find the old record.
 */
#include "Runtime/GfxDevice/GLES30/FramebufferCacheGLES30.h"

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GLES30/GLES30Functions.h"
#include "Runtime/GfxDevice/GLES30/RenderSurfaceGLES30.h"

namespace { namespace ORVEX_FILE_ID {

const char* StatusName(GLenum status) {
    switch (status) {
        case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT: return "INCOMPLETE_ATTACHMENT";
        case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT: return "INCOMPLETE_MISSING_ATTACHMENT";
        case GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS: return "INCOMPLETE_DIMENSIONS";
        case GL_FRAMEBUFFER_UNSUPPORTED: return "UNSUPPORTED";
        default: return "unknown error";
    }
}

// Binds the new framebuffer while the surfaces attach themselves, then puts the caller's binding
// back. An incomplete result is only logged: the record is cached all the same, so later lookups
// of the key return it without another check.
void CreateFramebuffer(FramebufferGLES30& record) {
    GLint previous = 0;
    gGL.GetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    gGL.GenFramebuffers(1, &record.name);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, record.name);
    const FramebufferKeyGLES30& key = record.key;
    for (int i = 0; i < key.colorCount; ++i)
        if (key.colors[i] && !key.colors[i]->IsDummy()) key.colors[i]->AttachColor(i, key.face);
    if (key.depth) key.depth->AttachDepth(key.face);
    const GLenum status = gGL.CheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) ErrorString(FormatString("Framebuffer is not complete: %s", StatusName(status)));
    gGL.BindFramebuffer(GL_FRAMEBUFFER, (GLuint)previous);
}

// The shell's framebuffer now holds the key's surfaces; one the cache made for them goes.
void RecordShellName(FramebufferGLES30& record, uint32_t name) {
    // The inequality matters when the caller hands in the very name the cache made: it is kept and
    // only its ownership changes.
    if (record.ownsName && record.name != 0 && record.name != name) gGL.DeleteFramebuffers(1, &record.name);
    record.name = name;
    record.ownsName = false;
}

void DestroyRecord(FramebufferGLES30* record) {
    if (record->name != 0 && record->ownsName) gGL.DeleteFramebuffers(1, &record->name);
    ORVEX_DELETE(record, kMemGfxDevice);
}

}}  // namespace ::ORVEX_FILE_ID

// A null surface matches any key without a depth surface, so callers must pass a real one.
bool FramebufferKeyGLES30::Holds(const RenderSurfaceGLES30* surface) const {
    if (depth == surface) return true;
    for (int i = 0; i < colorCount; ++i)
        if (colors[i] == surface) return true;
    return false;
}

// Strict ordering for the map. Pointers are compared as integers because < on unrelated pointers
// has no guaranteed order, and only the first colorCount slots take part, so leftovers beyond them
// cannot split equal keys.
bool FramebufferKeyGLES30::operator<(const FramebufferKeyGLES30& other) const {
    if (colorCount != other.colorCount) return colorCount < other.colorCount;
    if (depth != other.depth) return (uintptr_t)depth < (uintptr_t)other.depth;
    if (face != other.face) return face < other.face;
    for (int i = 0; i < colorCount; ++i)
        if (colors[i] != other.colors[i]) return (uintptr_t)colors[i] < (uintptr_t)other.colors[i];
    return false;
}

int FramebufferGLES30::FirstColorIndex() const {
    for (int i = 0; i < key.colorCount; ++i)
        if (key.colors[i] && !key.colors[i]->IsDummy()) return i;
    return -1;
}

FramebufferCacheGLES30::~FramebufferCacheGLES30() {
    for (auto& entry : m_Framebuffers) ORVEX_FILE_ID::DestroyRecord(entry.second);
    for (auto& entry : m_RenderBuffers) ORVEX_DELETE(entry.second, kMemGfxDevice);
}

// existingName is 64 bits wide so that -1 can mean none while 0, the default framebuffer, stays a
// name that can be recorded.
FramebufferGLES30* FramebufferCacheGLES30::GetFramebuffer(const FramebufferKeyGLES30& key, int64_t existingName) {
    auto found = m_Framebuffers.find(key);
    if (found != m_Framebuffers.end()) {
        if (existingName >= 0) ORVEX_FILE_ID::RecordShellName(*found->second, (uint32_t)existingName);
        return found->second;
    }
    FramebufferGLES30* record = ORVEX_NEW(FramebufferGLES30, kMemGfxDevice)();
    record->key = key;
    if (existingName >= 0) ORVEX_FILE_ID::RecordShellName(*record, (uint32_t)existingName);
    else ORVEX_FILE_ID::CreateFramebuffer(*record);
    m_Framebuffers.emplace(record->key, record);
    return record;
}

RenderBufferGLES30* FramebufferCacheGLES30::GetResolveRenderBuffer(uint32_t internalFormat, int width, int height) {
    const auto key = std::make_tuple(internalFormat, width, height);
    auto found = m_RenderBuffers.find(key);
    if (found != m_RenderBuffers.end()) return found->second;
    RenderBufferGLES30* buffer = ORVEX_NEW(RenderBufferGLES30, kMemGfxDevice)(internalFormat, width, height, 1);
    m_RenderBuffers.emplace(key, buffer);
    return buffer;
}

// A format of 0 leaves that attachment out. Equal formats and sizes yield the same renderbuffer
// pointers, hence an equal key and the same record on each call.
FramebufferGLES30* FramebufferCacheGLES30::GetTempFramebuffer(uint32_t colorFormat, uint32_t depthFormat, int width,
                                                              int height) {
    FramebufferKeyGLES30 key;
    key.colorCount = colorFormat != 0 ? 1 : 0;
    if (colorFormat != 0) key.colors[0] = GetResolveRenderBuffer(colorFormat, width, height);
    if (depthFormat != 0) key.depth = GetResolveRenderBuffer(depthFormat, width, height);
    return GetFramebuffer(key);
}

void FramebufferCacheGLES30::RemoveSurface(const RenderSurfaceGLES30* surface) {
    for (auto it = m_Framebuffers.begin(); it != m_Framebuffers.end();) {
        if (it->first.Holds(surface)) {
            FramebufferGLES30* record = it->second;
            it = m_Framebuffers.erase(it);
            ORVEX_FILE_ID::DestroyRecord(record);
        } else {
            ++it;
        }
    }
}

void FramebufferCacheGLES30::ForgetNames() {
    // With the name at 0, DestroyRecord later frees the record without a glDeleteFramebuffers call
    // on a name from the lost context.
    for (auto& entry : m_Framebuffers) entry.second->name = 0;
    for (auto& entry : m_RenderBuffers) entry.second->ForgetName();
}

void BindFramebufferGLES30(FramebufferGLES30& record) {
    GLenum drawBuffers[4];
    GLenum invalidations[6];
    int drawCount = 0, invalidCount = 0;
    const FramebufferKeyGLES30& key = record.key;
    // glInvalidateFramebuffer takes GL_COLOR, GL_DEPTH and GL_STENCIL for the default framebuffer,
    // name 0, and attachment enums for other framebuffers.
    const bool named = record.name != 0;
    for (int i = 0; i < key.colorCount; ++i) {
        RenderSurfaceGLES30* color = key.colors[i];
        if (color == nullptr) continue;
        drawBuffers[drawCount++] = GL_COLOR_ATTACHMENT0 + i;
        if (color->WantsDiscard()) {
            invalidations[invalidCount++] = named ? GL_COLOR_ATTACHMENT0 + i : GL_COLOR;
            // The request is used up here, so the next bind keeps the contents unless it is made
            // again.
            color->SetDiscard(false);
        }
    }
    if (key.depth && !key.depth->IsDummy() && key.depth->WantsDiscard()) {
        invalidations[invalidCount++] = named ? GL_DEPTH_ATTACHMENT : GL_DEPTH;
        invalidations[invalidCount++] = named ? GL_STENCIL_ATTACHMENT : GL_STENCIL;
        key.depth->SetDiscard(false);
    }
    gGL.BindFramebuffer(GL_FRAMEBUFFER, record.name);
    gGL3.DrawBuffers(drawCount, drawBuffers);
    if (invalidCount > 0) gGL3.InvalidateFramebuffer(GL_FRAMEBUFFER, invalidCount, invalidations);
}
