// The managed render texture: a texture that cameras and immediate drawing render into, made
// with a size, depth and format, or borrowed from the engine's temporary pool. Its surfaces are
// made on first use; after that its settings are fixed.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Texture.h"

namespace OrvexEngine {

// Both passed to the engine unchanged; Default and DefaultHDR become the device's formats.
enum class RenderTextureFormat : int32_t {
    ARGB32 = 0, Depth = 1, ARGBHalf = 2, RGB565 = 4, ARGB4444 = 5, ARGB1555 = 6, Default = 7, DefaultHDR = 9,
};
enum class RenderTextureReadWrite : int32_t { Default = 0, Linear = 1, sRGB = 2 };

class RenderTexture final : public Texture {
    ORVEX_SCRIPT_CLASS(RenderTexture);
public:
    void ctor(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format);
    void ctor(int32_t width, int32_t height, int32_t depth);

    // A pooled texture, or null (an anti-aliasing count other than 1, 2, 4 or 8).
    static ScriptRef<RenderTexture> GetTemporary(int32_t width, int32_t height, int32_t depthBuffer, RenderTextureFormat format,
                                                 RenderTextureReadWrite readWrite, int32_t antiAliasing);
    static ScriptRef<RenderTexture> GetTemporary(int32_t width, int32_t height, int32_t depthBuffer);
    static ScriptRef<RenderTexture> GetTemporary(int32_t width, int32_t height);
    static void ReleaseTemporary(const ScriptRef<RenderTexture>& temp);

    int32_t get_width() override;
    void set_width(int32_t value) override;
    int32_t get_height() override;
    void set_height(int32_t value) override;
    void set_depth(int32_t value);
    void set_format(RenderTextureFormat value);
    void DiscardContents();
    void MarkRestoreExpected();
    static ScriptRef<RenderTexture> get_active();
    // Null selects the screen's back buffer.
    static void set_active(const ScriptRef<RenderTexture>& value);
};

}  // namespace OrvexEngine
