/*
 * Lets ordinary release code run after a context loss without deleting names in the new context:
 * the constructor points the delete entries of the global GL tables at empty functions and the
 * destructor puts the saved ones back. A separate call drops the textures from the memory records
 * and the id map.
 */
#include "Runtime/GfxDevice/GLES/LostContextScopeGLES.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/GfxDevice/GLES/TextureLevelsGLES.h"
#include "Runtime/GfxDevice/TextureIdMap.h"

namespace { namespace ORVEX_FILE_ID {

void GL_APIENTRY ForgetNames(GLsizei, const GLuint*) {}
void GL_APIENTRY ForgetName(GLuint) {}

void ForgetTextureRecord(int32_t texture) { UnregisterExternalAllocation(TextureAllocationId(texture)); }

}}  // namespace ::ORVEX_FILE_ID

LostContextScopeGLES::LostContextScopeGLES() : m_Saved(gGL), m_Saved3(gGL3) {
    using namespace ORVEX_FILE_ID;
    gGL.DeleteBuffers = &ForgetNames;
    gGL.DeleteFramebuffers = &ForgetNames;
    gGL.DeleteRenderbuffers = &ForgetNames;
    gGL.DeleteTextures = &ForgetNames;
    gGL.DeleteProgram = &ForgetName;
    gGL.DeleteShader = &ForgetName;
    // The ES 3.0 table is filled only for that device.
    if (gGL3.DeleteVertexArrays != nullptr) gGL3.DeleteVertexArrays = &ForgetNames;
    // A null entry stays null, so code that tests it still sees the function as absent.
    if (gGL3.DeleteTransformFeedbacks != nullptr) gGL3.DeleteTransformFeedbacks = &ForgetNames;
}

LostContextScopeGLES::~LostContextScopeGLES() {
    // Only the replaced entries go back; other changes made to the tables meanwhile survive.
    gGL.DeleteBuffers = m_Saved.DeleteBuffers;
    gGL.DeleteFramebuffers = m_Saved.DeleteFramebuffers;
    gGL.DeleteRenderbuffers = m_Saved.DeleteRenderbuffers;
    gGL.DeleteTextures = m_Saved.DeleteTextures;
    gGL.DeleteProgram = m_Saved.DeleteProgram;
    gGL.DeleteShader = m_Saved.DeleteShader;
    gGL3.DeleteVertexArrays = m_Saved3.DeleteVertexArrays;
    gGL3.DeleteTransformFeedbacks = m_Saved3.DeleteTransformFeedbacks;
}

void ForgetLostTexturesGLES() {
    // The map supplies the ids, so the records go before it is cleared.
    TextureIdMap::ForEachTexture(&ORVEX_FILE_ID::ForgetTextureRecord);
    TextureIdMap::Clear();
}
