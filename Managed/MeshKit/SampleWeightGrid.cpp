/*
 * Builds a tile of random weights, one per cell and layer, and uses them to add images into a
 * target. The weights lie in one flat array, layer after layer and row after row within a layer.
 * The constructor fills it and may normalise it; AddWeightedLayer then runs once per image, with
 * that image's layer number.
 */
#include "Managed/MeshKit/SampleWeightGrid.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Random.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::Color;
using OrvexEngine::Mathf;

// Named width, height and depth as in the header, the parameters would hide the fields being set.
void SampleWeightGrid::ctor(int32_t gridWidth, int32_t gridHeight, int32_t gridDepth, float spread, bool normalise) {
    // At least one cell each way, because WrapX and WrapY take remainders by these sizes.
    width = gridWidth < 1 ? 1 : gridWidth;
    height = gridHeight < 1 ? 1 : gridHeight;
    layerSize = width * height;
    depth = gridDepth;
    total = layerSize * depth;
    weights = ScriptArrayOf<float>::Create(total);
    // The layers share a weight of 1 evenly. With depth 4 and spread 1, base and amplitude are
    // 0.25, so a draw of 0.5 gives 0.25 and a draw of 1 gives 0.375.
    const float base = depth == 0 ? 1.0f : 1.0f / static_cast<float>(depth);
    const float amplitude = base * spread;
    for (int32_t i = 0; i < total; ++i) (*weights)[i] = Mathf::Clamp01(base + amplitude * (RandomNoise() - 0.5f));
    if (normalise) Normalise();
}

float SampleWeightGrid::RandomNoise() { return OrvexEngine::Random::get_value(); }

// Scales each cell's weights across the layers to sum to 1: 0.2 and 0.6 become 0.25 and 0.75. A
// later SetWeight does not rescale its cell.
void SampleWeightGrid::Normalise() {
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const int32_t cell = CellIndex(x, y);
            float sum = 0;
            for (int32_t layer = 0; layer < depth; ++layer) sum += (*weights)[LayerOffset(layer) + cell];
            // In double, so a single layer's weight times its inverse is exactly 1.
            const double factor = sum == 0 ? 1.0 : 1.0 / sum;
            for (int32_t layer = 0; layer < depth; ++layer) {
                float& w = (*weights)[LayerOffset(layer) + cell];
                w = static_cast<float>(w * factor);
            }
        }
}

void SampleWeightGrid::AddWeightedLayer(const Image& target, const Image& layerImage, int32_t imageWidth, int32_t imageHeight,
                                        int32_t layer) {
    const int32_t start = LayerOffset(layer);
    for (int32_t y = 0; y < imageHeight; ++y)
        for (int32_t x = 0; x < imageWidth; ++x) {
            // In a 4 by 2 tile, pixel (5, 3) of layer 1 reads weight 8 + 4 + 1 = 13.
            const float w = (*weights)[start + RowOffset(WrapY(y)) + WrapX(x)];
            Color& out = (*target)(x, y);
            out = out + (*layerImage)(x, y) * w;
            // Clamping follows every layer, so colour above 1 is lost before the next layer is
            // added.
            out.r = Mathf::Clamp01(out.r);
            out.g = Mathf::Clamp01(out.g);
            out.b = Mathf::Clamp01(out.b);
        }
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::SampleWeightGrid, MeshKit::kMeshKitImage, "", "SampleWeightGrid") {
    c.field(ORVEX_FIELD(Public, weights)).field(ORVEX_FIELD(Public, width)).field(ORVEX_FIELD(Public, height))
     .field(ORVEX_FIELD(Public, depth)).field(ORVEX_FIELD(Public, layerSize)).field(ORVEX_FIELD(Public, total))
     .ctor(ORVEX_METHOD(Public, ctor), {"width", "height", "depth", "spread", "normalise"})
     .method(ORVEX_METHOD(Public, Index), {"layer", "x", "y"}).method(ORVEX_METHOD(Public, GetWeights))
     .method(ORVEX_METHOD(Public, GetWeight), {"layer", "x", "y"}).method(ORVEX_METHOD(Public, SetWeight), {"layer", "x", "y", "value"})
     .method(ORVEX_METHOD(Public, GetSize), {"width", "height"})
     .method(ORVEX_METHOD(Public, AddWeightedLayer), {"target", "layerImage", "imageWidth", "imageHeight", "layer"});
}
