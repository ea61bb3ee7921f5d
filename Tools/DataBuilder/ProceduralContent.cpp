/*
 * Makes a small procedural graph and the objects that carry it: an archive with the package's
 * bytes, a material that refers to the archive and records the graph's inputs, and the output
 * textures. All objects are made before any is filled in, because they refer to one another by
 * instance ID. The input and output helpers are also open to other builders with graphs of their
 * own.
 */
#include "Tools/DataBuilder/ProceduralContent.h"

#include "Platform/ProceduralKit/ProceduralKit.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Graphics/ProceduralMaterial.h"
#include "Runtime/Graphics/ProceduralTexture.h"
#include "Runtime/Graphics/SubstanceArchive.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kGraphName = "SampleProcedural";

ProceduralNode Node(uint8_t kind, float cells) {
    ProceduralNode node;
    node.kind = kind;
    node.colorA = {0, 0, 0, 1};
    node.colorB = {1, 1, 1, 1};
    node.cells = cells;
    node.factor = 1.0f;
    return node;
}

}}  // namespace ::ORVEX_FILE_ID

// The index is the input's place in the graph's list, while the identifier is the graph's own uid
// for it; in the sample the first input has index 0 and uid 1. The record starts at the graph's
// default value, and the graph's name doubles as the label.
SubstanceInput ProceduralInputRecord(const ProceduralInput& graphInput, uint32_t index, const std::set<uint32_t>& altered) {
    SubstanceInput input;
    input.name = graphInput.name;
    input.label = graphInput.name;
    input.internalType = graphInput.type;
    input.internalIndex = index;
    input.internalIdentifier = graphInput.uid;
    input.minimum = graphInput.minimum;
    input.maximum = graphInput.maximum;
    input.flags = kInputClamp;
    std::copy(graphInput.value.begin(), graphInput.value.end(), input.value.scalar);
    input.alteredTexturesUID = altered;
    return input;
}

ProceduralTexture* MakeProceduralOutput(BuildObjects& objects, const char* name, uint32_t uid, int usage) {
    ProceduralTexture* texture = objects.Make<ProceduralTexture>(kClassProceduralTexture);
    if (texture == nullptr) return nullptr;
    texture->SetName(name);
    // The output's uid goes in the upper 32 bits. It is widened first, since shifting a 32-bit
    // value by 32 is undefined; 1001, or 0x3E9, becomes 0x3E900000000.
    texture->SetSubstanceTextureUID(uint64_t(uid) << 32);
    texture->SetUsageType(usage);
    // RGBA32: the kit makes no compressed outputs.
    texture->SetFormatChoice(1);
    texture->SetAlphaSourceIsGrayscale(false);
    return texture;
}

ProceduralPackage MakeSampleProceduralPackage() {
    using namespace ORVEX_FILE_ID;
    ProceduralGraph graph;
    graph.name = kGraphName;
    const float side = float(kSampleProceduralSizeLog2);
    // The size is given as a power of two for each side, so 5 and 5 ask for 32 by 32 pixels.
    graph.inputs.push_back({1, "$outputsize", kPkInputInteger2, 0, float(kMaxOutputSizeLog2), {side, side, 0, 0}});
    graph.inputs.push_back({2, "$randomseed", kPkInputInteger1, 0, 10000, {17, 0, 0, 0}});
    graph.inputs.push_back({3, "$time", kPkInputFloat1, 0, 100000, {0, 0, 0, 0}});
    graph.nodes = {Node(kNodeChecker, 4), Node(kNodeNoise, 8), Node(kNodeTime, 1)};
    // The last number of each output is the index of its node in the list above, so reordering the
    // nodes means changing these too. The middle number matches the usage given to the output's
    // texture.
    graph.outputs = {{kSampleCheckerOutputUID, 1, 0}, {kSampleNoiseOutputUID, 2, 1}, {kSampleTimeOutputUID, 3, 2}};
    ProceduralPackage package;
    package.graphs.push_back(graph);
    return package;
}

std::vector<Object*> SampleProceduralAssets::All() const { return {archive, material, checker, noise}; }

SampleProceduralAssets MakeSampleProceduralAssets(BuildObjects& objects, Shader& shader) {
    using namespace ORVEX_FILE_ID;
    SampleProceduralAssets assets;
    const ProceduralPackage package = MakeSampleProceduralPackage();
    assets.archive = objects.Make<SubstanceArchive>(kClassSubstanceArchive);
    assets.material = objects.Make<ProceduralMaterial>(kClassProceduralMaterial);
    assets.checker = MakeProceduralOutput(objects, "SampleChecker", kSampleCheckerOutputUID, 1);
    assets.noise = MakeProceduralOutput(objects, "SampleNoise", kSampleNoiseOutputUID, 2);
    // A partly made set never leaves here: the caller gets either four objects or four nulls, so
    // testing one member is enough.
    if (assets.archive == nullptr || assets.material == nullptr || assets.checker == nullptr || assets.noise == nullptr)
        return SampleProceduralAssets();
    const std::vector<uint8_t> bytes = WriteProceduralPackage(package);
    assets.archive->SetName("SampleProcedural");
    assets.archive->SetPackageData(bytes.data(), bytes.size());

    ProceduralMaterial& material = *assets.material;
    material.SetName(kGraphName);
    material.SetShader(&shader);
    material.SetPackagePPtr(assets.archive->GetInstanceID());
    material.SetPrototypeName(kGraphName);
    // Cached, and animated by "$time".
    material.SetLoadingBehavior(kProceduralLoadCached);
    material.SetFlags(kProceduralAnimated);
    SubstanceHash hash;
    // A fixed pattern that depends on i alone, from 0x5A to 0xC3 without wrapping, so repeated
    // builds write the same bytes.
    for (int i = 0; i < 16; ++i) hash.bytes[i] = uint8_t(0x5A + 7 * i);
    material.SetContentHash(hash);
    // Each input is recorded as altering both textures made here. The time output stays in the
    // package but has no texture, so it is not listed.
    for (uint32_t i = 0; i < package.graphs[0].inputs.size(); ++i)
        material.GetInputs().push_back(
            ProceduralInputRecord(package.graphs[0].inputs[i], i, {kSampleCheckerOutputUID, kSampleNoiseOutputUID}));
    // The link runs both ways: the material lists its textures, checker first, and each texture
    // names its material.
    for (ProceduralTexture* texture : {assets.checker, assets.noise}) {
        material.GetTexturePPtrs().emplace_back(texture->GetInstanceID());
        texture->SetMaterialPPtr(material.GetInstanceID());
    }
    material.GetSavedProperties().m_TexEnvs[Quillet::FastPropertyName("_MainTex").index].m_Texture =
        PPtr<Texture>(assets.checker);
    return assets;
}
