// Draws the legacy emitter's particles as one quad each, built on the CPU in view space in one of
// six orientation modes, with a size limit relative to the screen, texture-sheet frames and
// optional back-to-front sorting; keeps its bounds and visibility in step with the emitter.
#pragma once
#include <cstdint>

#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Particles/LegacyParticles.h"
#include "Runtime/Shaders/Renderer.h"

class ParticleEmitter;

enum StretchParticlesMode : int32_t {
    kBillboard = 0,
    kStretchedAhead = 1,
    kSortedBillboard = 2,
    kStretchedBehind = 3,
    kHorizontalQuad = 4,
    kUprightQuad = 5,
};

struct UVAnimation {
    int32_t xTile = 1;
    int32_t yTile = 1;
    float cycles = 1.0f;

    static const char* GetTypeString() { return "UVAnimation"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);
};

struct UVFrame {
    float x, y, width, height;
};

// One legacy particle vertex: view-space position, normal, colour and texture coordinate.
struct LegacyParticleVertex {
    Vector3f position;
    Vector3f normal;
    ColorRGBA32 color;
    float uv[2];
};
static_assert(sizeof(LegacyParticleVertex) == 36, "legacy particle vertices are 36 bytes");

class ParticleRenderer : public Renderer {
public:
    // The most frames a texture sheet's table holds (a 256 x 256 sheet).
    static constexpr int64_t kMaxUVFrames = 65536;

    explicit ParticleRenderer(MemoryLabel label);

    int GetClassID() const override { return kClassParticleRenderer; }
    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    void UpdateTransformInfo() override;
    void RefreshSceneNode() override;
    void Render(int subsetIndex, const ChannelBindingSet& channels) override;

    // Writes four vertices per particle as seen through `view` with the camera of the draw.
    void BuildQuads(ParticleEmitter& emitter, const Matrix4x4f& view, LegacyParticleVertex* out);
    void BuildUVFrames();
    void ExtendBoundsByTails(const dynamic_array<LegacyParticle>& particles, Vector3f& boundsMin, Vector3f& boundsMax) const;
    const dynamic_array<UVFrame>& GetUVFrames() const { return m_UVFrames; }

    int32_t stretchParticles = kBillboard;
    float lengthScale = 2.0f;
    float velocityScale = 0.0f;
    float maxParticleSize = 0.25f;
    UVAnimation uvAnimation;
    float cameraVelocityScale = 0.0f;

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(ParticleRenderer)

private:
    ParticleEmitter* GetEmitter() const;

    dynamic_array<UVFrame> m_UVFrames;
};
