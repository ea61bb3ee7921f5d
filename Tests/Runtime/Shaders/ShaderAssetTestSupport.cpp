/*
 * Brings up the object model, the managers and the error shader for the shader tests, and takes
 * them down again while the graphics device still exists. Each fixture calls StartShaderAssets,
 * but s_Started lets only the first call do the work; ShaderAssetCleanup reads the same flag at
 * the end of the run and clears it. Shaders from MakeShader belong to the caller, while built-in
 * ones are shared by their ID and stay until the cleanup. The drawing helpers run one whole frame
 * and read back its centre pixel.
 */
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Support/ObjectModelSetup.h"

namespace { namespace ORVEX_FILE_ID {

bool s_Started = false;
ScriptMapper* s_ScriptMapper = nullptr;

// Before the environments go: the device must still be there when shaders release programs.
class ShaderAssetCleanup : public testing::EmptyTestEventListener {
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        // A run in which no test called StartShaderAssets has nothing to take down.
        if (!s_Started) return;
        // Emptied before the mapper is destroyed below, so the context never points at a dead
        // object.
        SetManagerPtrInContext(kScriptMapperIndex, nullptr);
        dynamic_array<Object*> objects(kMemShader);
        // What the tests left in the scene, such as the renderers' hidden identity transform.
        // Found again by ID: destroying a parent destroys its children.
        Object::FindAllDerivedObjectPointers(kClassGameObject, &objects, true);
        std::vector<int> gameObjects;
        for (Object* object : objects) gameObjects.push_back(object->GetInstanceID());
        for (int id : gameObjects)
            if (Object* object = Object::IDToPointer(id)) DestroyObjectHighLevel(object, true);
        // Users go before what they use: materials before their shaders, and the mapper last. The
        // shader round takes the error shader and the built-in ones as well. The list is cleared
        // for each class so that no pointer destroyed in one round comes up in the next.
        for (int classID : {kClassMaterial, kClassShader, kClassScriptMapper}) {
            objects.clear();
            Object::FindAllDerivedObjectPointers(classID, &objects, true);
            for (Object* object : objects) Object::DestroySingleObject(object);
        }
        // The shared systems go only now that no shader or material is left to need them.
        Shader::CleanupShaderSystem();
        Object::CleanupAllClasses();
        Object::StaticDestroy();
        ReleaseMessageIdentifiers();
        EventManager::StaticDestroy();
        DestroyBuiltinResourceManager();
        DestroyPersistentManager();
        s_Started = false;
    }
};

// The initializer runs before main, so the listener is in place without any test registering it.
// GoogleTest's listener list takes ownership, which is why nothing here deletes it.
const bool s_Listener = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ShaderAssetCleanup);
    return true;
}();

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

void StartShaderAssets() {
    using namespace ORVEX_FILE_ID;
    // Stands ahead of the flag, so every call makes sure of the device before any shader is made.
    TestDevice();
    if (s_Started) return;
    s_Started = true;
    OrvexTest::StartObjectModel();
    CreatePersistentManager();
    Quillet::InitQuillet();
    GetBuiltinResourceManager().InitializeBuiltinResources();
    // The error shader where the builtin resources file would hold it.
    const int errorShaderID = GetPersistentManager().IDForPathAndPathID(GetBuiltinResourceManager().GetResourcePath(), 17);
    // Made under the ID that belongs to its place in the resources file, so a lookup by that ID
    // meets this object already loaded.
    Shader* error = static_cast<Shader*>(Object::Produce(kClassShader, errorShaderID, kMemShader, kCreateDefault));
    error->SetScript(FindBuiltinShaderText(kErrorShaderResourceName));
    error->SetHideFlags(13);
    s_ScriptMapper = static_cast<ScriptMapper*>(Object::Produce(kClassScriptMapper, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(kScriptMapperIndex, s_ScriptMapper);
}

// Needs StartShaderAssets to have run; until then the pointer is null.
ScriptMapper& TestScriptMapper() { return *ORVEX_FILE_ID::s_ScriptMapper; }

Shader* MakeShader(const std::string& text) {
    // An ID of 0 leaves the choice of instance ID to Produce, unlike the built-in shaders, which
    // are made under a given one.
    Shader* shader = static_cast<Shader*>(Object::Produce(kClassShader, 0, kMemShader, kCreateDefault));
    shader->SetScript(text);
    return shader;
}

Shader* ProduceBuiltinShader(const char* resourceName) {
    BuiltinResourceManager& builtins = GetBuiltinResourceManager();
    for (const BuiltinResource& row : builtins.GetResources()) {
        // The class is compared as well as the name, so a resource of another class with the same
        // name is passed over.
        if (row.classID != kClassShader || std::string(row.name) != resourceName) continue;
        const int id = GetPersistentManager().IDForPathAndPathID(builtins.GetResourcePath(), row.fileID);
        // A second request for the same name answers the object made by the first, so callers
        // share it.
        if (Object* made = Object::IDToPointer(id)) return static_cast<Shader*>(made);
        Shader* shader = static_cast<Shader*>(Object::Produce(kClassShader, id, kMemShader, kCreateDefault));
        shader->SetScript(FindBuiltinShaderText(resourceName));
        shader->SetHideFlags(13);
        return shader;
    }
    // A name that is not among the built-in shaders gives null, not the error shader.
    return nullptr;
}

// Accepts null, so a fixture can pass members that its test never set.
void DestroyTestObject(Object* object) {
    if (object != nullptr) Object::DestroySingleObject(object);
}

// The initializers save the current settings and capability before the body replaces them; the
// order matters, as the destructor puts back exactly what was read here.
ScopedLinearRendering::ScopedLinearRendering()
    : m_Settings(static_cast<PlayerSettings*>(Object::Produce(kClassPlayerSettings, 0, kMemManager, kCreateDefault))),
      m_Previous(GetManagerPtrFromContext(kPlayerSettingsIndex)),
      m_SrgbTextures(GetGraphicsCaps().srgbTextures) {
    m_Settings->SetActiveColorSpaceSetting(1);
    SetManagerPtrInContext(kPlayerSettingsIndex, m_Settings);
    GetGraphicsCaps().srgbTextures = true;
}

ScopedLinearRendering::~ScopedLinearRendering() {
    GetGraphicsCaps().srgbTextures = m_SrgbTextures;
    // The earlier settings return to the slot before this object's own are destroyed, so the slot
    // never holds a dead pointer. Nested scopes unwind correctly because the inner one ends first.
    SetManagerPtrInContext(kPlayerSettingsIndex, m_Previous);
    Object::DestroySingleObject(m_Settings);
}

// The corners 0, 1, 2, 3 become 0, 2, 1, 3: the same square with both triangles wound the other
// way. Whole vertices are swapped, so whatever each corner carries moves with it.
void DrawFrontFacingQuad() {
    QuadVertex quad[4];
    MakeQuad(quad, 0.0f, 0.0f, 1.0f, 1.0f);
    // Front faces wind clockwise: swap the strip's middle corners.
    std::swap(quad[1], quad[2]);
    DrawQuad(quad);
}

// The pixel is read before the frame ends. If the draw leaves no mark, the answer is the clear
// colour, 0, 0, 0, 255, which tests can tell from both the red and the magenta they expect.
std::array<int, 4> DrawMaterialQuad(Material& material, int pass) {
    const float clear[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    BeginProgramFrame(clear);
    material.SetPass(pass, 0);
    DrawFrontFacingQuad();
    const std::array<int, 4> pixel = ReadPixel(kBackBufferSize / 2, kBackBufferSize / 2);
    EndProgramFrame();
    return pixel;
}

}  // namespace OrvexTest
