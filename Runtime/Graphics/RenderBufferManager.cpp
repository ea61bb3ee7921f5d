/*
 * Lends out temporary render textures and keeps returned ones for reuse. GetTempBuffer first
 * searches the free list for a match and creates a texture only when there is none;
 * ReleaseTempBuffer puts it back at the end of the list, stamped with the current frame.
 * GarbageCollect advances that frame count and destroys textures left unused too long. A texture
 * is recorded by instance ID either in m_HandedOut or on the free list, and both keep the size
 * that was asked for.
 */
#include "Runtime/Graphics/RenderBufferManager.h"

#include <memory>
#include <new>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kEntryBubbleBytes = 32768;
constexpr int kPooledHideFlags = 4;

std::unique_ptr<RenderBufferManager> s_Manager;
// Returns false when there is no camera size to give; while it is null, requests with a side below
// 1 fail.
bool (*s_CameraPixelSize)(int&, int&) = nullptr;

// A requested side below 1 from the camera's: 0 the camera's size, -n a n-th of it. Never below 1,
// the side loading gives the texture, so that a pooled one matches the next such request; -n in
// 64 bits, as the negative of the smallest int has no int.
int SideFromCamera(int requested, int cameraSide) {
    // With a camera side of 1080, a request of 0 gives 1080, -2 gives 540, and -2000 divides to 0
    // and is raised to 1.
    const int64_t side = requested < 0 ? cameraSide / -int64_t(requested) : cameraSide;
    return side < 1 ? 1 : int(side);
}

// A texture that is already gone is passed over, as the lists hold IDs and not owning pointers.
void DestroyTexture(int instanceID) {
    if (Object* texture = Object::IDToPointer(instanceID)) Object::DestroySingleObject(texture);
}

bool IsValidAntiAliasing(int samples) { return samples == 1 || samples == 2 || samples == 4 || samples == 8; }

}}  // namespace ::ORVEX_FILE_ID

RenderBufferManager::RenderBufferManager()
    : m_EntryPool(false, "mempoolalloc", sizeof(FreeEntry), ORVEX_FILE_ID::kEntryBubbleBytes, kMemPoolAlloc) {}

RenderBufferManager::~RenderBufferManager() { Cleanup(); }

// Walks the whole list, so its cost grows with the number of free textures.
size_t RenderBufferManager::GetFreeCount() const {
    size_t count = 0;
    for (const FreeEntry* entry = m_FirstFree; entry != nullptr; entry = entry->next) ++count;
    return count;
}

// Unlinks the entry, moving the list's head or tail when it has no neighbour on that side, and
// gives its block back to the pool. The entry must not be read afterwards, so callers take what
// they need from it first.
void RenderBufferManager::RemoveEntry(FreeEntry& entry) {
    (entry.previous != nullptr ? entry.previous->next : m_FirstFree) = entry.next;
    (entry.next != nullptr ? entry.next->previous : m_LastFree) = entry.previous;
    m_EntryPool.Deallocate(&entry);
}

// Searches from the longest-unused texture on and takes the first match off the list; the caller
// must then record it in m_HandedOut. Entries whose texture no longer exists are skipped and stay
// until GarbageCollect or Cleanup removes them.
RenderTexture* RenderBufferManager::TakeFreeTexture(RequestedSize size, int depthFormat, int colorFormat,
                                                    int dimension, bool sRGB, int antiAliasing, bool depthVariant) {
    for (FreeEntry* candidate = m_FirstFree; candidate != nullptr; candidate = candidate->next) {
        FreeEntry& entry = *candidate;
        RenderTexture* texture = dynamic_cast<RenderTexture*>(Object::IDToPointer(entry.instanceID));
        if (texture == nullptr || texture->GetDepthFormat() != depthFormat || texture->GetColorFormat() != colorFormat ||
            texture->GetDimension() != dimension || texture->GetSRGBReadWrite() != sRGB ||
            texture->GetAntiAliasing() != antiAliasing || texture->GetDepthVariant() != depthVariant)
            continue;
        // Either size will do. If 1024x1024 was asked for and the device made 512x512, the texture
        // serves a later request for either size while it stays created.
        const bool madeSize = texture->GetDataWidth() == size.width && texture->GetDataHeight() == size.height;
        // The asked size stands for the device's halving alone: only a created texture keeps the size
        // its creation gave it, as an uncreated one takes a script's new size.
        const bool askedSize = texture->IsCreated() && entry.requested.width == size.width &&
                               entry.requested.height == size.height;
        if (!madeSize && !askedSize) continue;
        RemoveEntry(entry);
        return texture;
    }
    return nullptr;
}

// Returns null for an unsupported sample count, for a cube whose sides are not equal powers of
// two, and for a side below 1 when the request is a cube or no camera size is available.
RenderTexture* RenderBufferManager::GetTempBuffer(int width, int height, int depthFormat, int colorFormat, int flags,
                                                  int readWrite, int antiAliasing) {
    using namespace ORVEX_FILE_ID;
    const GfxDevice* device = IsGfxDevice() ? &GetGfxDevice() : nullptr;
    const int defaultFormat = device ? device->GetDefaultRenderTextureFormat() : kRTFormatARGB32;
    const int hdrFormat = device ? device->GetDefaultHDRRenderTextureFormat() : kRTFormatARGBHalf;
    // The default formats are resolved before the search, because pooled textures are compared by
    // their actual format.
    if (colorFormat == kRTFormatDefault) colorFormat = defaultFormat;
    if (colorFormat == kRTFormatDefaultHDR) colorFormat = hdrFormat;
    const bool linear = GetActiveColorSpace() == 1;
    // The default mode means sRGB only in linear color space, and the default HDR format never
    // gets it.
    const bool sRGB = (readWrite == kTempBufferSRGB || (readWrite == kTempBufferReadWriteDefault && linear)) &&
                      colorFormat != hdrFormat;
    const bool cube = (flags & kTempBufferCube) != 0;
    if (width < 1 || height < 1) {
        int cameraWidth = 0, cameraHeight = 0;
        if (cube || s_CameraPixelSize == nullptr || !s_CameraPixelSize(cameraWidth, cameraHeight)) return nullptr;
        width = SideFromCamera(width, cameraWidth);
        height = SideFromCamera(height, cameraHeight);
    }
    if (cube && (!IsPowerOfTwo(uint32_t(width)) || width != height)) return nullptr;
    if (!IsValidAntiAliasing(antiAliasing)) return nullptr;
    const int dimension = cube ? kTexDimCUBE : kTexDim2D;
    const bool depthVariant = (flags & kTempBufferDepthVariant) != 0;
    const bool scriptUse = (flags & kTempBufferScriptUse) != 0;

    const RequestedSize size{width, height};
    if (RenderTexture* texture =
            TakeFreeTexture(size, depthFormat, colorFormat, dimension, sRGB, antiAliasing, depthVariant)) {
        // Keeps the size asked for, not the one the texture has, so that the next release can
        // store it for matching.
        m_HandedOut.emplace(texture->GetInstanceID(), size);
        // Clears the sampling settings left by the previous user, so that a reused texture starts
        // from clamped wrapping and no anisotropy.
        texture->GetSettings().Reset();
        texture->GetSettings().m_WrapMode = kTexWrapClamp;
        texture->GetSettings().m_Aniso = 0;
        texture->ApplySettings();
        texture->SetScriptOwned(scriptUse);
        if (scriptUse) texture->DiscardContents(true, true);
        return texture;
    }
    ++m_CreationCount;
    RenderTexture* texture = static_cast<RenderTexture*>(Object::Produce(kClassRenderTexture, 0, kMemTexture, kCreateDefault));
    // Reset comes before the setters, which it could otherwise undo, and FinishLoad after them, so
    // that it sees the final description.
    texture->Reset();
    texture->SetHideFlags(kPooledHideFlags);
    texture->SetName(FormatString("TempBuffer %d", m_CreationCount).c_str());
    texture->SetWidth(width);
    texture->SetHeight(height);
    texture->SetColorFormat(colorFormat);
    texture->SetDepthFormat(depthFormat);
    texture->SetDimension(dimension);
    texture->SetSRGBReadWrite(sRGB);
    texture->SetAntiAliasing(antiAliasing);
    texture->SetDepthVariant(depthVariant);
    texture->FinishLoad(kAwakeFromInstantiate);
    m_HandedOut.emplace(texture->GetInstanceID(), size);
    return texture;
}

// A null texture is ignored. The lookup in m_HandedOut also catches a second release of the same
// texture: without it, the texture would be on the free list twice and could be lent to two users
// at once.
void RenderBufferManager::ReleaseTempBuffer(RenderTexture* texture) {
    if (texture == nullptr) return;
    const auto handedOut = m_HandedOut.find(texture->GetInstanceID());
    if (handedOut == m_HandedOut.end()) {
        ErrorStringObject("Attempting to release RenderTexture that were not gotten as a temp buffer",
                          texture->GetInstanceID());
        return;
    }
    // Copied, not referenced, because the erase below destroys the record.
    const RequestedSize requested = handedOut->second;
    m_HandedOut.erase(handedOut);
    // Appending at the tail keeps the list in order of release. The old tail is stored as the new
    // entry's previous one, so m_LastFree may change only after both links are made.
    FreeEntry* entry =
        new (m_EntryPool.Allocate()) FreeEntry{m_LastFree, nullptr, m_FrameCount, texture->GetInstanceID(), requested};
    (m_LastFree != nullptr ? m_LastFree->next : m_FirstFree) = entry;
    m_LastFree = entry;
}

// Expected once a frame, as each call advances the frame count that ages are measured in. Textures
// still handed out are not touched.
void RenderBufferManager::GarbageCollect(int framesToKeep) {
    ++m_FrameCount;
    for (FreeEntry* candidate = m_FirstFree; candidate != nullptr;) {
        FreeEntry& entry = *candidate;
        // Read before the entry can be removed, since its block then goes back to the pool.
        candidate = candidate->next;
        const int age = m_FrameCount - entry.releaseFrame;
        // With framesToKeep at 2, a texture released in frame 10 survives frames 11 and 12 and is
        // destroyed in frame 13. A negative age counts as too old.
        if (age <= framesToKeep && age >= 0) continue;
        ORVEX_FILE_ID::DestroyTexture(entry.instanceID);
        RemoveEntry(entry);
    }
}

// Destroys the textures still handed out as well as the free ones, so pointers held by users are
// invalid afterwards.
void RenderBufferManager::Cleanup() {
    // The loop walks a map moved into a temporary, so anything that touches m_HandedOut during a
    // destruction cannot disturb the iteration. The clear below gives the moved-from map a
    // definite empty state.
    for (const auto& handedOut : std::map<int, RequestedSize>(std::move(m_HandedOut)))
        ORVEX_FILE_ID::DestroyTexture(handedOut.first);
    m_HandedOut.clear();
    // Each RemoveEntry moves m_FirstFree on, which is what ends the loop.
    while (m_FirstFree != nullptr) {
        FreeEntry& entry = *m_FirstFree;
        ORVEX_FILE_ID::DestroyTexture(entry.instanceID);
        RemoveEntry(entry);
    }
}

void SetCurrentCameraPixelSizeQuery(bool (*query)(int&, int&)) { ORVEX_FILE_ID::s_CameraPixelSize = query; }

// A second call keeps the existing manager and its textures.
void CreateRenderBufferManager() {
    if (!ORVEX_FILE_ID::s_Manager) ORVEX_FILE_ID::s_Manager = std::make_unique<RenderBufferManager>();
}
// Resetting runs the destructor and with it Cleanup; without a manager it does nothing.
void DestroyRenderBufferManager() { ORVEX_FILE_ID::s_Manager.reset(); }
RenderBufferManager* GetRenderBufferManagerPtr() { return ORVEX_FILE_ID::s_Manager.get(); }
// Needs CreateRenderBufferManager to have run, as the pointer is not checked;
// GetRenderBufferManagerPtr returns null instead.
RenderBufferManager& GetRenderBufferManager() { return *ORVEX_FILE_ID::s_Manager; }
