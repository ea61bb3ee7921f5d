/*
 * Builds the small procedural world the tests share: a package with one graph, an archive holding
 * it, and textures and materials that refer to it. A texture is matched to a graph output by the
 * identifier in the upper half of its UID, and a material copies its inputs from the same graph.
 * Frame and Drain then push the shared SubstanceSystem forward until it is idle, so that tests can
 * look at finished results.
 */
#include "Tests/Runtime/Graphics/ProceduralTestWorld.h"

#include <algorithm>

#include "Platform/ProceduralKit/ProceduralKit.h"
#include "Runtime/Core/Platform/Thread.h"

namespace OrvexTest {

ProceduralPackage MakeCheckerAndNoisePackage() {
    ProceduralGraph graph;
    graph.name = "sample";
    // The size is given as powers of two: the value 2 makes 4 pixels on a side.
    graph.inputs.push_back({1, "$outputsize", kPkInputInteger2, 0, 11, {2, 2, 0, 0}});
    graph.inputs.push_back({2, "$randomseed", kPkInputInteger1, 0, 1000, {3, 0, 0, 0}});
    graph.inputs.push_back({3, "$time", kPkInputFloat1, 0, 1000, {0, 0, 0, 0}});
    ProceduralNode checker;
    checker.kind = kNodeChecker;
    checker.colorA = {0, 0, 0, 1};
    checker.colorB = {1, 1, 1, 1};
    checker.cells = 2;
    // The later nodes start as copies of the checker and keep its colours and cell count unless
    // changed.
    ProceduralNode noise = checker;
    noise.kind = kNodeNoise;
    ProceduralNode time = checker;
    time.kind = kNodeTime;
    time.factor = 1.0f;
    graph.nodes = {checker, noise, time};
    // The last number of an output is the position of its node in the list above, so reordering
    // the nodes would swap the results.
    graph.outputs = {{kCheckerUID, 1, 0}, {kNoiseUID, 2, 1}, {kTimeUID, 3, 2}};
    ProceduralPackage package;
    package.graphs.push_back(graph);
    return package;
}

SubstanceArchive* ProceduralTest::NewArchive(const ProceduralPackage& package) {
    SubstanceArchive* archive = New<SubstanceArchive>(kClassSubstanceArchive);
    const std::vector<uint8_t> bytes = WriteProceduralPackage(package);
    archive->SetPackageData(bytes.data(), bytes.size());
    return archive;
}

ProceduralTexture* ProceduralTest::NewOutput(uint32_t graphUID, int formatChoice) {
    ProceduralTexture* texture = New<ProceduralTexture>(kClassProceduralTexture);
    texture->SetSubstanceTextureUID(uint64_t(graphUID) << 32);
    texture->SetUsageType(int(graphUID));
    texture->SetFormatChoice(formatChoice);
    // Alpha from the output's own alpha channel, not its first one.
    texture->SetAlphaSourceIsGrayscale(false);
    // Finishing the load computes the texture format, so the choices above have to come first.
    texture->FinishLoad(kAwakeFromCode);
    return texture;
}

// Leaves FinishLoad to the caller, who can still change flags or data before anything is queued. A
// null archive leaves the package reference unset.
ProceduralMaterial* ProceduralTest::NewMaterial(SubstanceArchive* archive,
                                               std::initializer_list<ProceduralTexture*> textures, int loadingBehavior) {
    ProceduralMaterial* material = New<ProceduralMaterial>(kClassProceduralMaterial, kMemBaseObject);
    material->SetLoadingBehavior(loadingBehavior);
    material->SetPrototypeName("sample");
    if (archive != nullptr) material->SetPackagePPtr(archive->GetInstanceID());
    for (ProceduralTexture* texture : textures) material->GetTexturePPtrs().emplace_back(texture->GetInstanceID());
    // The inputs come from the standard graph even when the archive holds another package.
    const ProceduralGraph graph = MakeCheckerAndNoisePackage().graphs[0];
    for (size_t i = 0; i < graph.inputs.size(); ++i) {
        SubstanceInput input;
        input.name = graph.inputs[i].name;
        input.internalType = graph.inputs[i].type;
        input.internalIndex = uint32_t(i);
        input.flags = kInputPushAtNextComputation;
        std::copy(graph.inputs[i].value.begin(), graph.inputs[i].value.end(), input.value.scalar);
        input.alteredTexturesUID = {kCheckerUID, kNoiseUID, kTimeUID};
        material->GetInputs().push_back(input);
    }
    // Runs after the texture and input lists are filled; alpha sources are linked between the
    // resolved textures.
    material->ResolveTextures(false);
    material->LinkAlphaSources();
    return material;
}

// Waits for work left by an earlier test, since the system is shared between them.
void ProceduralTest::SetUp() {
    while (System().IsWorkerAwake()) Thread::Sleep(0.001);
}

void ProceduralTest::Frame(bool cancelQueued) {
    System().FrameUpdate(cancelQueued);
    while (System().IsWorkerAwake()) Thread::Sleep(0.001);
}

void ProceduralTest::Drain() {
    SubstanceSystem& system = System();
    // A job may be queued, waiting for its link or in progress, and all three must be over. The
    // short sleep gives the worker time to finish the current material.
    while (system.GetQueuedCount() != 0 || system.GetLinkWaitingCount() != 0 || system.GetCurrentMaterial() != nullptr) {
        system.RunNextJob();
        if (system.GetCurrentMaterial() != nullptr) Thread::Sleep(0.001);
    }
}

// The pointer refers into the material's list and is lost when that list grows; an unknown name
// gives null.
SubstanceInput* ProceduralTest::FindInput(ProceduralMaterial& material, const char* name) {
    for (SubstanceInput& input : material.GetInputs())
        if (input.name == name) return &input;
    return nullptr;
}

void ProceduralTest::Destroy(Object* object) {
    // Forget comes first, while the pointer still refers to a live object.
    Forget(object);
    Object::DestroySingleObject(object);
}

}  // namespace OrvexTest
