#include "Tools/DataBuilder/TerrainAssets.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/DetailAndTreeShaderTexts.h"
#include "Runtime/Terrain/TerrainShaderTexts.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kSampleLevels = 1;

// The build's script mapper does not know these shaders while they are parsed, so a shader's
// dependency on another of them or on the builtin Diffuse (the tree shader's billboard shader, the
// splat shader's add pass and base-map shader) is stored in it, where the player looks it up. The
// texts come in dependency order: each is parsed as written, baked, with the shaders made before it
// stored as candidates, so that the parse finds what it names (rather than logging it as missing),
// and then keeps only those.
bool MakeTerrainShader(BuildObjects& objects, const TerrainShaderText& text, Shader& diffuse, std::vector<Shader*>& made) {
    Shader* shader = objects.Make<Shader>(kClassShader);
    if (shader == nullptr) {
        ErrorString(FormatString("Could not make the shader '%s'", text.name.c_str()));
        return false;
    }
    std::vector<Shader*> known = made;
    known.push_back(&diffuse);
    std::vector<PPtr<Shader>>& stored = shader->GetDependencies();
    for (Shader* other : known) stored.push_back(PPtr<Shader>(other));
    shader->SetShaderIsBaked(true);
    shader->SetScript(text.text);
    stored.clear();
    if (const Quillet::RuntimeShader* parsed = shader->GetRuntimeShader())
        for (const auto& [key, name] : parsed->GetDependencies())
            for (Shader* other : known)
                if (name == other->GetName() && std::find(stored.begin(), stored.end(), PPtr<Shader>(other)) == stored.end())
                    stored.push_back(PPtr<Shader>(other));
    made.push_back(shader);
    return true;
}

// Gentle hills: a few units high over 64 x 64.
int16_t SampleHeight(int x, int z) {
    return int16_t(8000 + 6000 * std::sin(double(x) * 0.2) * std::cos(double(z) * 0.15));
}

}}  // namespace ::ORVEX_FILE_ID

bool MakeTerrainAssets(BuildObjects& objects, Shader& diffuse, TerrainAssets& assets) {
    using namespace ORVEX_FILE_ID;
    for (const auto* texts : {&TerrainShaderTexts(), &DetailAndTreeShaderTexts()})
        for (const TerrainShaderText& text : *texts)
            if (!MakeTerrainShader(objects, text, diffuse, assets.shaders)) return false;
    assets.sample = objects.Make<TerrainData>(kClassTerrainData);
    if (assets.sample == nullptr) {
        ErrorString("Could not make the sample terrain");
        return false;
    }
    assets.sample->SetName("SampleTerrain");
    const int side = Heightmap::kPatchSize * (1 << kSampleLevels) + 1;
    std::vector<int16_t> heights(size_t(side) * side);
    for (int x = 0; x < side; ++x)
        for (int z = 0; z < side; ++z) heights[size_t(x) * side + z] = SampleHeight(x, z);
    assets.sample->GetHeightmap().SetHeights(kSampleLevels, heights, Vector3f(2, 20, 2));
    return true;
}

bool PlaceTerrainAssets(BuildObjectTable& table, const TerrainAssets& assets, const std::string& file, int firstPathID) {
    return table.Assign(*assets.sample, file, firstPathID) && table.AssignConsecutive(assets.shaders, file, firstPathID + 1);
}
