// Reads arbitrary bytes into a terrain asset with the binary read transfer, finishes loading as the
// loader does, reads every height, normal and patch the kept grid offers, and frees it.
#include <cstdlib>

#include "Runtime/Terrain/TerrainData.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OrvexFuzz::StartObjectModel();
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    Object* target = Object::Produce(kClassTerrainData, 0, kMemBaseObject, kCreateDefault);
    if (target == nullptr) std::abort();
    OrvexFuzz::InputReadTransfer input(data, size);
    target->VirtualRedirectTransfer(input.Get());
    if (!input.EndedInside()) std::abort();
    // Runs before the load is finished, so FinishLoad and the reads below work on repaired values
    // rather than raw input.
    target->CheckConsistency();
    target->FinishLoad(kAwakeFromRead);
    auto& terrain = *static_cast<TerrainData*>(target);
    const Heightmap& heightmap = terrain.GetHeightmap();
    if (heightmap.GetWidth() > 0) {
        // The lower bound of 1 matters for widths under 8, where the division gives 0 and the
        // loops would never advance. A width of 33 gives step 4, so x takes -1, 3, 7 and so on up
        // to 31; starting at -1 also samples outside the grid.
        const int step = std::max(1, heightmap.GetWidth() / 8);
        for (int x = -1; x <= heightmap.GetWidth(); x += step) {
            for (int z = -1; z <= heightmap.GetHeight(); z += step) heightmap.GetSampleNormal(x, z);
        }
        heightmap.GetBlendedHeight(1.0f, 1.0f);
        heightmap.GetBlendedNormal(0.5f, 1.0f);
        for (int level = 0; level <= heightmap.GetLevels(); ++level) {
            // Patches per side halve with each level: with 3 levels the sides are 8, 4, 2 and 1,
            // so the last level asks for patch (0, 0) alone.
            const int side = 1 << (heightmap.GetLevels() - level);
            heightmap.GetPatchBounds(side - 1, side - 1, level);
            heightmap.GetPatchError(side - 1, 0, level);
        }
        heightmap.BuildPhysicsSamples();
    }
    DetailDatabase& details = terrain.GetDetailDatabase();
    // One count bounds both axes; a count of zero skips the loops.
    for (int y = 0; y < details.GetPatchCount(); ++y) {
        for (int x = 0; x < details.GetPatchCount(); ++x) details.IsPatchEmpty(x, y);
    }
    Object::DestroySingleObject(target);
    return 0;
}
