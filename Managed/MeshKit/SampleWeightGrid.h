// Random per-cell blend weights for merging several renders of one size: a small tile of cells
// repeats over the images, one layer of weights per image.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace MeshKit {

class SampleWeightGrid final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SampleWeightGrid);
public:
    using Image = ScriptRef<ScriptMultiArrayOf<OrvexEngine::Color, 2>>;

    ScriptRef<ScriptArrayOf<float>> weights;
    int32_t width;
    int32_t height;
    int32_t depth;
    int32_t layerSize;
    int32_t total;

    void ctor(int32_t width, int32_t height, int32_t depth, float spread, bool normalise);

    int32_t LayerOffset(int32_t layer) { return layer * layerSize; }
    int32_t CellIndex(int32_t x, int32_t y) { return x + y * width; }
    int32_t RowOffset(int32_t y) { return y * width; }
    int32_t WrapX(int32_t x) { return x % width; }
    int32_t WrapY(int32_t y) { return y % height; }
    int32_t Index(int32_t layer, int32_t x, int32_t y) { return LayerOffset(layer) + CellIndex(WrapX(x), WrapY(y)); }
    ScriptRef<ScriptArrayOf<float>> GetWeights() { return weights; }
    float GetWeight(int32_t layer, int32_t x, int32_t y) { return (*weights)[Index(layer, x, y)]; }
    void SetWeight(int32_t layer, int32_t x, int32_t y, float value) { (*weights)[Index(layer, x, y)] = value; }
    void GetSize(int32_t& outWidth, int32_t& outHeight) { outWidth = width; outHeight = height; }
    float RandomNoise();
    float FlatNoise() { return 0.5f; }
    // target[x, y] += layerImage[x, y] * the cell's weight of the layer; colour clamped, alpha not.
    void AddWeightedLayer(const Image& target, const Image& layerImage, int32_t imageWidth, int32_t imageHeight, int32_t layer);

private:
    void Normalise();
};

}  // namespace MeshKit
