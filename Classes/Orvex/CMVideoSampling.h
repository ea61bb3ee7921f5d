// Turns decoded video frames into a GL texture: through the video texture cache when the
// system has it, else by uploading the pixels into one of two textures in turn.
#pragma once
#include <cstdint>

struct MediaSampleBuffer;

struct CMVideoSampling {
    void* cvTextureCache;
    void* cvTextureCacheTexture;
    uint32_t glTex[2];  // without the cache: [0] the last frame, [1] the next
};

void CMVideoSampling_Initialize(CMVideoSampling* sampling);
void CMVideoSampling_Uninitialize(CMVideoSampling* sampling);
// The GL texture holding the frame, 0 when the cache failed.
uint32_t CMVideoSampling_SampleBuffer(CMVideoSampling* sampling, MediaSampleBuffer* buffer, int width, int height);
uint32_t CMVideoSampling_LastSampledTexture(const CMVideoSampling* sampling);
