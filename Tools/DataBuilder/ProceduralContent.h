// The sample's procedural material: a package of one graph "SampleProcedural" whose outputs are a
// black-and-white checker of 4 cells, seeded noise and a "$time" ramp, and a material of the
// cached loading behaviour that shows the checker and the noise with a given shader.
#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "Platform/ProceduralKit/ProceduralPackage.h"
#include "Runtime/Graphics/SubstanceInput.h"

class BuildObjects;
class Object;
class ProceduralMaterial;
class ProceduralTexture;
class Shader;
class SubstanceArchive;

constexpr uint32_t kSampleCheckerOutputUID = 1001;
constexpr uint32_t kSampleNoiseOutputUID = 1002;
constexpr uint32_t kSampleTimeOutputUID = 1003;
// 2^5 = 32 pixels a side.
constexpr int kSampleProceduralSizeLog2 = 5;

// A material's record of the graph's input at the graph's own index, clamped, whose changes
// regenerate the outputs `altered`.
SubstanceInput ProceduralInputRecord(const ProceduralInput& graphInput, uint32_t index, const std::set<uint32_t>& altered);
// An output texture of the graph's output `uid`, RGBA32; null when it cannot be made.
ProceduralTexture* MakeProceduralOutput(BuildObjects& objects, const char* name, uint32_t uid, int usage);

ProceduralPackage MakeSampleProceduralPackage();

struct SampleProceduralAssets {
    SubstanceArchive* archive = nullptr;
    ProceduralMaterial* material = nullptr;
    ProceduralTexture* checker = nullptr;
    ProceduralTexture* noise = nullptr;

    // In the order they are filed.
    std::vector<Object*> All() const;
};

// Null members when an object cannot be made. The checker is the material's "_MainTex".
SampleProceduralAssets MakeSampleProceduralAssets(BuildObjects& objects, Shader& shader);
