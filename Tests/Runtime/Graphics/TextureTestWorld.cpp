/*
 * Brings up one shared object model, GL context and graphics device for the texture tests, and
 * gives them helpers to read texels back and to track objects. StartTextureWorld does the work
 * once; later calls return at once because the temporary folder already exists. A test environment
 * takes everything down in reverse after the last test, using the file's static variables to know
 * what was started here. Texel reads go through a temporary framebuffer, so they see what the
 * device holds, not the texture's pixels in memory.
 */
#include "Tests/Runtime/Graphics/TextureTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "Platform/Device/DeviceFolders.h"
#include "Platform/GL/GLContext.h"
#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GfxDeviceShellServices.h"
#include "Runtime/GfxDevice/TextureIdMap.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Support/ObjectModelSetup.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// True only if the object model was started here; TearDown leaves alone a model that something
// else started.
bool s_StartedObjects = false;
OrvexGLContext* s_Context = nullptr;
// Also serves as the mark that the world has been started.
std::unique_ptr<OrvexTest::TemporaryFolder> s_Folder;

// As the device layer's setting does: ORVEX_GLES=2 refuses the ES 3 context.
OrvexGLContext* CreateContext() {
    const char* setting = std::getenv("ORVEX_GLES");
    const bool allowES3 = setting == nullptr || std::strcmp(setting, "2") != 0;
    // If ES 3 is ruled out or cannot be created, ES 2 is tried. The result can still be null,
    // which StartTextureWorld asserts against.
    OrvexGLContext* context = allowES3 ? OrvexCreateGLContext(3, nullptr) : nullptr;
    return context ? context : OrvexCreateGLContext(2, nullptr);
}

GfxDevice* CreateDevice() { return CreateGfxDeviceGLES20(); }

// Leaves framebuffer 0 bound, not the one bound before, so a caller using its own framebuffer has
// to bind it again.
std::array<int, 4> ReadAttachedTexel(GLenum target, TextureID texture, int level, int x, int y) {
    GLuint framebuffer = 0;
    gGL.GenFramebuffers(1, &framebuffer);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gGL.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, target, TextureIdMap::QueryNativeTexture(texture), level);
    // No real channel can be -1, so a level that could not be attached is never mistaken for
    // black.
    std::array<int, 4> texel = {-1, -1, -1, -1};
    if (gGL.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        uint8_t rgba[4] = {0, 0, 0, 0};
        gGL.PixelStorei(GL_PACK_ALIGNMENT, 1);
        gGL.ReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        texel = {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
    gGL.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gGL.DeleteFramebuffers(1, &framebuffer);
    return texel;
}

class TextureWorldEnvironment : public testing::Environment {
public:
    void TearDown() override {
        // Textures and device go while the context is still current, since freeing GL objects
        // needs one. The object model follows, and the folder is deleted last, once the home
        // folder setting no longer points to it.
        CleanupBuiltinTextures();
        if (s_Context != nullptr) {
            DestroyGfxDevice();
            SetGfxDeviceShellServices(GfxDeviceShellServices());
            OrvexMakeContextCurrent(nullptr);
            OrvexDestroyGLContext(s_Context);
            s_Context = nullptr;
            SetDeviceHomeFolder(std::string());
        }
        if (s_StartedObjects) {
            Object::CleanupAllClasses();
            Object::StaticDestroy();
            ReleaseMessageIdentifiers();
            EventManager::StaticDestroy();
            s_StartedObjects = false;
        }
        s_Folder.reset();
    }
};

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

void StartTextureWorld() {
    using namespace ORVEX_FILE_ID;
    if (s_Folder != nullptr) return;
    // Registered on first use, so that it is torn down before the engine memory it frees into.
    testing::AddGlobalTestEnvironment(new TextureWorldEnvironment);
    s_Folder = std::make_unique<TemporaryFolder>();
    // A missing type entry for the base class means nobody has started the object model yet.
    if (Object::ClassIDToRTTI(kClassObject) == nullptr) {
        OrvexTest::StartObjectModel();
        s_StartedObjects = true;
    }
    // Set before the context exists, so that Mesa writes its shader cache into the temporary
    // folder.
    setenv("MESA_SHADER_CACHE_DIR", s_Folder->Path().c_str(), 1);
    SetDeviceHomeFolder(s_Folder->Path());
    s_Context = CreateContext();
    ASSERT_NE(s_Context, nullptr);
    ASSERT_TRUE(OrvexMakeContextCurrent(s_Context));
    GfxDeviceShellServices services;
    // InitializeGfxDevice runs after the factory is installed, so the device it sets up is the ES
    // 2.0 one.
    services.createGraphicsDevice = &CreateDevice;
    SetGfxDeviceShellServices(services);
    ASSERT_TRUE(InitializeGfxDevice());
}

std::array<int, 4> ReadTextureTexel(TextureID texture, int level, int x, int y) {
    return ORVEX_FILE_ID::ReadAttachedTexel(GL_TEXTURE_2D, texture, level, x, y);
}

std::array<int, 4> ReadCubemapFaceTexel(TextureID texture, int face, int x, int y) {
    // GL numbers the six face targets consecutively from +x, so adding the face index selects one;
    // it must be 0 to 5.
    return ORVEX_FILE_ID::ReadAttachedTexel(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, texture, 0, x, y);
}

void TextureObjectTest::TearDown() {
    for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) Object::DestroySingleObject(*it);
}

// The object is recorded for TearDown, so a test must not destroy it without calling Forget first.
Object* TextureObjectTest::NewObject(int classID, MemoryLabel label) {
    Object* object = Object::Produce(classID, 0, label, kCreateDefault);
    object->Reset();
    m_Objects.push_back(object);
    return object;
}

void TextureObjectTest::Forget(Object* object) {
    // An object that is not in the list leaves the list unchanged.
    m_Objects.erase(std::remove(m_Objects.begin(), m_Objects.end(), object), m_Objects.end());
}

Texture2D* TextureObjectTest::NewTexture() { return New<Texture2D>(kClassTexture2D); }

}  // namespace OrvexTest
