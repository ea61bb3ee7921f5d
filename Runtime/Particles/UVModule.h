// Texture-sheet animation: each particle's position along a grid of tiles, over the whole sheet
// or along one row, as a fraction of all tiles for the renderer.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleSystemModule.h"

class ParticleBuffer;

class UVModule : public ParticleSystemModule {
public:
    enum AnimationType : int32_t { kWholeSheet = 0, kSingleRow = 1 };

    UVModule() : ParticleSystemModule(false) {}

    void Update(const ParticleBuffer& particles, float* sheetIndices, size_t from, size_t to) const;
    void GetNumTiles(int& x, int& y) const {
        x = tilesX;
        y = tilesY;
    }
    void CheckConsistency();

    static const char* GetTypeString() { return "UVModule"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    MinMaxCurve frameOverTime;
    int32_t tilesX = 1;
    int32_t tilesY = 1;
    int32_t animationType = kWholeSheet;
    int32_t rowIndex = 0;
    float cycles = 1.0f;
    bool randomRow = true;
};
