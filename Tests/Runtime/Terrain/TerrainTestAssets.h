// Terrain assets made in code for the terrain tests, destroyed with their holder.
#pragma once
#include <memory>
#include <vector>

#include "Runtime/Terrain/TerrainData.h"

namespace OrvexTest {

struct TerrainDataDeleter {
    void operator()(TerrainData* data) const { Object::DestroySingleObject(data); }
};
using TerrainDataPtr = std::unique_ptr<TerrainData, TerrainDataDeleter>;

// An asset of 16 * 2^levels + 1 samples a side with the samples height(x, z).
template <class Height>
TerrainDataPtr MakeTerrainAsset(int levels, const Vector3f& scale, Height height) {
    TerrainDataPtr data(static_cast<TerrainData*>(Object::Produce(kClassTerrainData, 0, kMemBaseObject, kCreateDefault)));
    const int side = 16 * (1 << levels) + 1;
    std::vector<int16_t> samples(size_t(side) * side);
    for (int x = 0; x < side; ++x)
        for (int z = 0; z < side; ++z) samples[size_t(x) * side + z] = int16_t(height(x, z));
    data->GetHeightmap().SetHeights(levels, samples, scale);
    return data;
}

}  // namespace OrvexTest
