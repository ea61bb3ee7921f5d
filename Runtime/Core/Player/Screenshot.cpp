#include "Runtime/Core/Player/Screenshot.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/Device/DeviceFolders.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GLTextureSettings.h"
#include "Runtime/GfxDevice/ImageReference.h"
#include "Runtime/Graphics/PNGEncoder.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/IMGUI/GUIManager.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kBytesPerPixel = 4;

// A relative name without a ".." component: joined to a folder, it names something inside it.
bool StaysInFolder(const std::string& name) {
    if (!name.empty() && name.front() == '/') return false;
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

struct Request {
    bool pending = false;
    std::string path;
    int superSize = 0;
};
Request s_Request;
std::thread s_Writer;

// RGBA rows as read back become RGB rows for the file.
std::vector<uint8_t> ToRGB(const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> rgb(rgba.size() / kBytesPerPixel * 3);
    for (size_t i = 0, o = 0; i + 3 < rgba.size(); i += kBytesPerPixel, o += 3) {
        rgb[o] = rgba[i];
        rgb[o + 1] = rgba[i + 1];
        rgb[o + 2] = rgba[i + 2];
    }
    return rgb;
}

void WriteScreenshot(std::string path, std::vector<uint8_t> rgba, int width, int height) {
    ThreadInitializeMemory();
    std::vector<uint8_t> rgb = ToRGB(rgba);
    const ImageReference image(width, height, width * 3, kTexFormatRGB24, rgb.data());
    if (!SaveImageAsPNGFile(image, path)) ErrorString("Failed to store screen shot");
    ThreadCleanupMemory();
}

// What a super-size capture changes for its renders, by instance ID, and puts back afterwards.
struct SuperSizeState {
    std::vector<std::pair<int, Rectf>> cameras;  // normalized viewport rectangles
    std::vector<std::pair<int, float>> textureBiases;
    int minAniso = 1, maxAniso = 16;
};
// Both user anisotropy limits while the tiles render.
constexpr int kSuperSizeAniso = 16;

// Sharper mipmaps and full anisotropy for the higher resolution.
void BeginSuperSize(int n, SuperSizeState& state) {
    for (const PPtr<Camera>& entry : GetRenderManager().GetScreenCameras())
        if (Camera* camera = entry) state.cameras.emplace_back(camera->GetInstanceID(), camera->GetNormalizedViewportRect());
    dynamic_array<Object*> textures(kMemTempAlloc);
    Object::FindAllDerivedObjectPointers(kClassTexture, &textures, true);
    const float extraBias = -1.0f - std::log2(float(n));
    for (Object* object : textures) {
        Texture& texture = *static_cast<Texture*>(object);
        state.textureBiases.emplace_back(texture.GetInstanceID(), texture.GetMipMapBias());
        if (texture.HasMipMap()) texture.SetMipMapBias(texture.GetMipMapBias() + extraBias);
        texture.ApplySettings();
    }
    GetGlobalAnisoLimits(state.minAniso, state.maxAniso);
    SetGlobalAnisoLimits(kSuperSizeAniso, kSuperSizeAniso);
}

// Shifts every camera's projection by the tile's sub-pixel offset.
void OffsetCamerasForTile(const SuperSizeState& state, int i, int j, int n) {
    for (const auto& [id, viewport] : state.cameras) {
        Camera* camera = static_cast<Camera*>(Object::IDToPointer(id));
        if (camera == nullptr) continue;
        camera->ResetProjectionMatrix();
        const Rectf pixels = camera->GetScreenViewportRect();
        Matrix4x4f projection = camera->GetProjectionMatrix();
        const float dx = (float(j) / float(n) - 0.5f) / (pixels.width * 0.5f);
        const float dy = (float(i) / float(n) - 0.5f) / (pixels.height * 0.5f);
        if (camera->GetOrthographic()) {
            projection[12] -= dx;
            projection[13] -= dy;
        } else {
            projection[8] += dx;
            projection[9] += dy;
        }
        camera->SetProjectionMatrix(projection);
    }
}

// Objects destroyed during the renders are simply not restored.
void EndSuperSize(const SuperSizeState& state) {
    SetGlobalAnisoLimits(state.minAniso, state.maxAniso);
    for (const auto& [id, bias] : state.textureBiases)
        if (Texture* texture = static_cast<Texture*>(Object::IDToPointer(id))) {
            texture->SetMipMapBias(bias);
            texture->ApplySettings();
        }
    for (const auto& [id, viewport] : state.cameras)
        if (Camera* camera = static_cast<Camera*>(Object::IDToPointer(id))) {
            camera->SetNormalizedViewportRect(viewport);
            camera->ResetProjectionMatrix();
            camera->ResetWorldToCameraMatrix();
        }
}

// Tiles of a super-size capture: each tile rendered again, its pixels spread n apart.
bool CaptureTiles(GfxDevice& device, int x, int y, int width, int height, int n, std::vector<uint8_t>& out) {
    std::vector<uint8_t> tile(size_t(width) * size_t(height) * kBytesPerPixel);
    const size_t bigWidth = size_t(width) * size_t(n);
    SuperSizeState state;
    BeginSuperSize(n, state);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            OffsetCamerasForTile(state, i, j, n);
            GetRenderManager().RenderCameras();
            GetGUIManager().Repaint();
            device.CaptureScreenshot(x, y, width, height, tile.data());
            for (int r = 0; r < height; ++r)
                for (int c = 0; c < width; ++c) {
                    const size_t from = (size_t(r) * size_t(width) + size_t(c)) * kBytesPerPixel;
                    const size_t to = ((size_t(r) * size_t(n) + size_t(i)) * bigWidth + size_t(c) * size_t(n) + size_t(j)) *
                                      kBytesPerPixel;
                    std::copy_n(tile.begin() + std::ptrdiff_t(from), kBytesPerPixel, out.begin() + std::ptrdiff_t(to));
                }
        }
    }
    EndSuperSize(state);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

uint64_t ScreenshotByteCount(int width, int height, int superSize) {
    const uint64_t n = uint64_t(std::max(superSize, 1));
    return uint64_t(std::max(width, 0)) * n * uint64_t(std::max(height, 0)) * n * ORVEX_FILE_ID::kBytesPerPixel;
}

void CaptureScreenshot(const std::string& fileName, int superSize) {
    if (!ORVEX_FILE_ID::StaysInFolder(fileName)) {
        ErrorString(FormatString("Screenshot file name '%s' must name a file inside the documents folder", fileName.c_str()));
        return;
    }
    ORVEX_FILE_ID::s_Request.pending = true;
    ORVEX_FILE_ID::s_Request.path = PathJoin(DeviceDocumentsFolder(), fileName);
    ORVEX_FILE_ID::s_Request.superSize = std::clamp(superSize, 0, kMaximumScreenshotSuperSize);
}

bool IsScreenshotRequested() { return ORVEX_FILE_ID::s_Request.pending; }

void UpdateCaptureScreenshot() {
    using namespace ORVEX_FILE_ID;
    if (!s_Request.pending) return;
    const Request request = s_Request;
    s_Request = Request();
    const RenderWindowRect& rect = GetRenderManager().GetWindowRect();
    const int x = int(rect.x), y = int(rect.y), width = int(rect.width), height = int(rect.height);
    const int n = request.superSize < 2 ? 1 : request.superSize;
    const uint64_t bytes = ScreenshotByteCount(width, height, n);
    bool captured = IsGfxDevice() && width > 0 && height > 0 && bytes <= uint64_t(SIZE_MAX);
    std::vector<uint8_t> pixels;
    if (captured) {
        pixels.resize(size_t(bytes));
        GfxDevice& device = GetGfxDevice();
        captured = n == 1 ? device.CaptureScreenshot(x, y, width, height, pixels.data())
                          : CaptureTiles(device, x, y, width, height, n, pixels);
    }
    if (!captured) {
        ErrorString("Failed to capture screen shot");
        return;
    }
    WaitForScreenshotWriter();
    s_Writer = std::thread(&WriteScreenshot, request.path, std::move(pixels), width * n, height * n);
}

void WaitForScreenshotWriter() {
    if (ORVEX_FILE_ID::s_Writer.joinable()) ORVEX_FILE_ID::s_Writer.join();
}
