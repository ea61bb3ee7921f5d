// Terrain assets for the tests: made by code, destroyed with their owner.
#pragma once
#include <memory>

#include "Runtime/Terrain/TerrainData.h"

namespace OrvexTest {

struct TerrainDataDeleter {
    void operator()(TerrainData* data) const { Object::DestroySingleObject(data); }
};
using TerrainDataPtr = std::unique_ptr<TerrainData, TerrainDataDeleter>;

// A flat asset of one patch level 0 (17 x 17 samples), `scale` a side step.
inline TerrainDataPtr MakeFlatTerrainData(const Vector3f& scale) {
    TerrainDataPtr data(static_cast<TerrainData*>(Object::Produce(kClassTerrainData, 0, kMemBaseObject, kCreateDefault)));
    data->GetHeightmap().SetHeights(0, std::vector<int16_t>(17 * 17, 0), scale);
    return data;
}

}  // namespace OrvexTest
