/*
 * Checks a layered grid of weights: how sizes and coordinates are brought into range, how weights
 * spread and normalise, and how a weighted colour layer is added to a target. Grids are built
 * through the constructor (width, height, layers, spread, normalise) and read through GetWeight or
 * straight from the flat weights array. Construction draws from the engine's shared random
 * generator, so a test that compares two grids must seed it before each one.
 */
#include <gtest/gtest.h>

#include "Managed/MeshKit/SampleWeightGrid.h"
#include "Managed/OrvexEngine/Random.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using MeshKit::SampleWeightGrid;
using OrvexEngine::Color;

std::vector<float> WeightsOf(const ScriptRef<SampleWeightGrid>& grid) {
    std::vector<float> out;
    for (int32_t i = 0; i < grid->weights->GetLength(); ++i) out.push_back((*grid->weights)[i]);
    return out;
}

TEST(SampleWeightGridTest, SizesAreRaisedToOneCellAndIndicesWrapIntoTheTile) {
    ScriptRef<SampleWeightGrid> flat = New<SampleWeightGrid>(0, -5, 3, 0.4f, true);
    EXPECT_EQ(flat->width, 1);
    EXPECT_EQ(flat->height, 1);
    EXPECT_EQ(flat->total, 3);
    ScriptRef<SampleWeightGrid> grid = New<SampleWeightGrid>(32, 32, 2, 0.4f, false);
    // Cells are stored layer by layer, then row by row. 33 and 65 both wrap to 1 in a tile of 32,
    // so the index is 1 * 1024 + 1 * 32 + 1 = 1057.
    EXPECT_EQ(grid->Index(1, 33, 65), 1057);
    EXPECT_EQ(grid->weights->GetLength(), 2048);
    grid->SetWeight(1, 33, 65, 0.75f);
    EXPECT_EQ((*grid->weights)[1057], 0.75f);
    EXPECT_EQ(grid->GetWeight(1, 1, 1), 0.75f);
    int32_t w = 0, h = 0;
    grid->GetSize(w, h);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 32);
}

TEST(SampleWeightGridTest, WeightsSpreadAroundAnEvenShareAndNormaliseToOne) {
    // A lone normalised layer is divided by itself, so exact equality holds whatever was drawn.
    for (const float w : WeightsOf(New<SampleWeightGrid>(4, 4, 1, 0.4f, true))) EXPECT_EQ(w, 1.0f);
    // With no spread each of the four layers gets the bare share, 1 / 4, without being normalised.
    for (const float w : WeightsOf(New<SampleWeightGrid>(4, 4, 4, 0, false))) EXPECT_EQ(w, 0.25f);
    EXPECT_EQ(New<SampleWeightGrid>(4, 4, 0, 0.4f, true)->weights->GetLength(), 0);
    for (const float w : WeightsOf(New<SampleWeightGrid>(8, 8, 4, 0.4f, false))) {
        // A spread of 0.4 reaches a fifth of the share to either side: 0.25 - 0.05 and 0.25 +
        // 0.05.
        EXPECT_GE(w, 0.2f);
        EXPECT_LE(w, 0.3f);
    }
    // Width and height differ here, so a mix-up of rows and columns would add up weights of
    // different cells.
    ScriptRef<SampleWeightGrid> normalised = New<SampleWeightGrid>(5, 3, 4, 0.4f, true);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            float sum = 0;
            for (int32_t layer = 0; layer < 4; ++layer) sum += normalised->GetWeight(layer, x, y);
            EXPECT_NEAR(sum, 1.0f, 1e-6f);
        }
}

TEST(SampleWeightGridTest, AReseededGeneratorRepeatsTheGrid) {
    OrvexEngine::Random::set_seed(7);
    const std::vector<float> first = WeightsOf(New<SampleWeightGrid>(6, 6, 3, 0.4f, true));
    OrvexEngine::Random::set_seed(7);
    EXPECT_EQ(WeightsOf(New<SampleWeightGrid>(6, 6, 3, 0.4f, true)), first);
}

TEST(SampleWeightGridTest, WeightedLayersRepeatTheTileAndLimitColourButNotAlpha) {
    // The tile is two cells wide and one high, while the arrays are 3 by 2: column 2 reuses the
    // weight of column 0, and row 1 that of row 0.
    ScriptRef<SampleWeightGrid> grid = New<SampleWeightGrid>(2, 1, 2, 0, false);
    grid->SetWeight(1, 0, 0, 0.25f);
    grid->SetWeight(1, 1, 0, 1.0f);
    auto target = ScriptMultiArrayOf<Color, 2>::Create(3, 2);
    auto layer = ScriptMultiArrayOf<Color, 2>::Create(3, 2);
    for (int32_t x = 0; x < 3; ++x)
        for (int32_t y = 0; y < 2; ++y) {
            (*target)(x, y) = Color(0.5f, 0, 0, 1);
            (*layer)(x, y) = Color(1, 0.4f, -2, 1);
        }
    grid->AddWeightedLayer(target, layer, 3, 2, 1);
    // At weight 0.25 red is 0.5 + 0.25 = 0.75 and alpha 1 + 0.25 = 1.25. At weight 1 red would be
    // 1.5 and is held at 1, while alpha goes on to 2. Blue falls below 0 in both and is held at 0.
    const struct { int32_t x, y; float r, g, a; } cases[] = {
        {0, 0, 0.75f, 0.1f, 1.25f}, {1, 0, 1.0f, 0.4f, 2.0f}, {2, 0, 0.75f, 0.1f, 1.25f}, {1, 1, 1.0f, 0.4f, 2.0f}};
    for (const auto& c : cases) {
        const Color got = (*target)(c.x, c.y);
        EXPECT_FLOAT_EQ(got.r, c.r) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(got.g, c.g) << c.x << "," << c.y;
        EXPECT_EQ(got.b, 0.0f) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(got.a, c.a) << c.x << "," << c.y;
    }
}

}}  // namespace ::ORVEX_FILE_ID
