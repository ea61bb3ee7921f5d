// A cube map: a 2-D texture whose six square power-of-two images are the faces of a cube, uploaded
// to the device in one call.
#pragma once
#include <vector>

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Graphics/Texture2D.h"

class Cubemap : public Texture2D {
public:
    explicit Cubemap(MemoryLabel label);

    int GetClassID() const override { return kClassCubemap; }
    int GetDimension() const override { return kTexDimCUBE; }
    void UploadTexture(bool force) override;
    // Always six faces, whatever image count is given.
    bool InitTexture(int width, int height, int format, int flags = kTextureInitMipMap, int imageCount = 6,
                     uint32_t nativeTexture = 0) override;
    void RebuildMipMaps() override;

    const std::vector<PPtr<Texture2D>>& GetSourceTextures() const { return m_SourceTextures; }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(Cubemap)

protected:
    bool ValidateReadData(uint32_t byteCount) const override;

private:
    std::vector<PPtr<Texture2D>> m_SourceTextures;
};
