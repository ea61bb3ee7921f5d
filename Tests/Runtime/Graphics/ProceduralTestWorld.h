// Procedural-material tests over the texture world: a package with a checker and a noise output,
// archives, textures and materials made from it, and the worker's steps run on the test thread.
#pragma once
#include <initializer_list>
#include <vector>

#include "Platform/ProceduralKit/ProceduralPackage.h"
#include "Runtime/Graphics/ProceduralMaterial.h"
#include "Runtime/Graphics/ProceduralTexture.h"
#include "Runtime/Graphics/SubstanceArchive.h"
#include "Runtime/Graphics/SubstanceSystem.h"
#include "Tests/Runtime/Graphics/TextureTestWorld.h"

namespace OrvexTest {

// Graph "sample" of 4x4 pixels: output 100 a black-and-white checker of 2 cells, output 101 noise
// from black to white seeded by "$randomseed", output 102 the "$time" fraction from black to white.
constexpr uint32_t kCheckerUID = 100;
constexpr uint32_t kNoiseUID = 101;
constexpr uint32_t kTimeUID = 102;
ProceduralPackage MakeCheckerAndNoisePackage();

class ProceduralTest : public TextureObjectTest {
protected:
    SubstanceSystem& System() { return *GetSubstanceSystem(); }
    SubstanceArchive* NewArchive(const ProceduralPackage& package = MakeCheckerAndNoisePackage());
    ProceduralTexture* NewOutput(uint32_t graphUID, int formatChoice = 1);
    // Inputs as the package declares them, the textures resolved; not yet finished loading.
    ProceduralMaterial* NewMaterial(SubstanceArchive* archive, std::initializer_list<ProceduralTexture*> textures,
                                    int loadingBehavior = kProceduralLoadGenerate);
    // Waits for a round the real worker may be running, so that the test's own steps see all.
    void SetUp() override;
    // A frame update, and the worker's round it may start.
    void Frame(bool cancelQueued);
    // Runs the worker's steps until nothing is waiting to be linked or computed.
    void Drain();
    SubstanceInput* FindInput(ProceduralMaterial& material, const char* name);
    void Destroy(Object* object);
};

}  // namespace OrvexTest
