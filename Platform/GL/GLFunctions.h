// The one table of OpenGL ES entry points. It is loaded once through EGL, can be switched to
// functions that do nothing (data building and logic tests without a context), and can record
// the calls made through it (tests count what the device issues).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "Platform/GL/GLIncludes.h"

#define ORVEX_GL_FUNCTIONS(X)                                   \
    X(ActiveTexture, PFNGLACTIVETEXTUREPROC)                    \
    X(AttachShader, PFNGLATTACHSHADERPROC)                      \
    X(BindAttribLocation, PFNGLBINDATTRIBLOCATIONPROC)          \
    X(BindBuffer, PFNGLBINDBUFFERPROC)                          \
    X(BindFramebuffer, PFNGLBINDFRAMEBUFFERPROC)                \
    X(BindRenderbuffer, PFNGLBINDRENDERBUFFERPROC)              \
    X(BindTexture, PFNGLBINDTEXTUREPROC)                        \
    X(BlendEquationSeparate, PFNGLBLENDEQUATIONSEPARATEPROC)    \
    X(BlendFuncSeparate, PFNGLBLENDFUNCSEPARATEPROC)            \
    X(BufferData, PFNGLBUFFERDATAPROC)                          \
    X(BufferSubData, PFNGLBUFFERSUBDATAPROC)                    \
    X(CheckFramebufferStatus, PFNGLCHECKFRAMEBUFFERSTATUSPROC)  \
    X(Clear, PFNGLCLEARPROC)                                    \
    X(ClearColor, PFNGLCLEARCOLORPROC)                          \
    X(ClearDepthf, PFNGLCLEARDEPTHFPROC)                        \
    X(ClearStencil, PFNGLCLEARSTENCILPROC)                      \
    X(ColorMask, PFNGLCOLORMASKPROC)                            \
    X(CompileShader, PFNGLCOMPILESHADERPROC)                    \
    X(CompressedTexImage2D, PFNGLCOMPRESSEDTEXIMAGE2DPROC)      \
    X(CopyTexSubImage2D, PFNGLCOPYTEXSUBIMAGE2DPROC)            \
    X(CreateProgram, PFNGLCREATEPROGRAMPROC)                    \
    X(CreateShader, PFNGLCREATESHADERPROC)                      \
    X(CullFace, PFNGLCULLFACEPROC)                              \
    X(DeleteBuffers, PFNGLDELETEBUFFERSPROC)                    \
    X(DeleteFramebuffers, PFNGLDELETEFRAMEBUFFERSPROC)          \
    X(DeleteProgram, PFNGLDELETEPROGRAMPROC)                    \
    X(DeleteRenderbuffers, PFNGLDELETERENDERBUFFERSPROC)        \
    X(DeleteShader, PFNGLDELETESHADERPROC)                      \
    X(DeleteTextures, PFNGLDELETETEXTURESPROC)                  \
    X(DepthFunc, PFNGLDEPTHFUNCPROC)                            \
    X(DepthMask, PFNGLDEPTHMASKPROC)                            \
    X(Disable, PFNGLDISABLEPROC)                                \
    X(DisableVertexAttribArray, PFNGLDISABLEVERTEXATTRIBARRAYPROC) \
    X(DrawArrays, PFNGLDRAWARRAYSPROC)                          \
    X(DrawElements, PFNGLDRAWELEMENTSPROC)                      \
    X(Enable, PFNGLENABLEPROC)                                  \
    X(EnableVertexAttribArray, PFNGLENABLEVERTEXATTRIBARRAYPROC) \
    X(Finish, PFNGLFINISHPROC)                                  \
    X(FramebufferRenderbuffer, PFNGLFRAMEBUFFERRENDERBUFFERPROC) \
    X(FramebufferTexture2D, PFNGLFRAMEBUFFERTEXTURE2DPROC)      \
    X(FrontFace, PFNGLFRONTFACEPROC)                            \
    X(GenerateMipmap, PFNGLGENERATEMIPMAPPROC)                  \
    X(GenBuffers, PFNGLGENBUFFERSPROC)                          \
    X(GenFramebuffers, PFNGLGENFRAMEBUFFERSPROC)                \
    X(GenRenderbuffers, PFNGLGENRENDERBUFFERSPROC)              \
    X(GenTextures, PFNGLGENTEXTURESPROC)                        \
    X(GetActiveAttrib, PFNGLGETACTIVEATTRIBPROC)                \
    X(GetActiveUniform, PFNGLGETACTIVEUNIFORMPROC)              \
    X(GetAttribLocation, PFNGLGETATTRIBLOCATIONPROC)            \
    X(GetError, PFNGLGETERRORPROC)                              \
    X(GetFramebufferAttachmentParameteriv, PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC) \
    X(GetIntegerv, PFNGLGETINTEGERVPROC)                        \
    X(GetProgramiv, PFNGLGETPROGRAMIVPROC)                      \
    X(GetProgramInfoLog, PFNGLGETPROGRAMINFOLOGPROC)            \
    X(GetShaderInfoLog, PFNGLGETSHADERINFOLOGPROC)              \
    X(GetShaderiv, PFNGLGETSHADERIVPROC)                        \
    X(GetString, PFNGLGETSTRINGPROC)                            \
    X(GetTexParameteriv, PFNGLGETTEXPARAMETERIVPROC)            \
    X(GetUniformfv, PFNGLGETUNIFORMFVPROC)                      \
    X(GetUniformLocation, PFNGLGETUNIFORMLOCATIONPROC)          \
    X(GetUniformiv, PFNGLGETUNIFORMIVPROC)                      \
    X(IsEnabled, PFNGLISENABLEDPROC)                            \
    X(IsTexture, PFNGLISTEXTUREPROC)                            \
    X(LinkProgram, PFNGLLINKPROGRAMPROC)                        \
    X(PixelStorei, PFNGLPIXELSTOREIPROC)                        \
    X(PolygonOffset, PFNGLPOLYGONOFFSETPROC)                    \
    X(ReadPixels, PFNGLREADPIXELSPROC)                          \
    X(RenderbufferStorage, PFNGLRENDERBUFFERSTORAGEPROC)        \
    X(Scissor, PFNGLSCISSORPROC)                                \
    X(ShaderSource, PFNGLSHADERSOURCEPROC)                      \
    X(StencilFunc, PFNGLSTENCILFUNCPROC)                        \
    X(StencilFuncSeparate, PFNGLSTENCILFUNCSEPARATEPROC)        \
    X(StencilMask, PFNGLSTENCILMASKPROC)                        \
    X(StencilOp, PFNGLSTENCILOPPROC)                            \
    X(StencilOpSeparate, PFNGLSTENCILOPSEPARATEPROC)            \
    X(TexImage2D, PFNGLTEXIMAGE2DPROC)                          \
    X(TexParameterf, PFNGLTEXPARAMETERFPROC)                    \
    X(TexParameteri, PFNGLTEXPARAMETERIPROC)                    \
    X(TexSubImage2D, PFNGLTEXSUBIMAGE2DPROC)                    \
    X(Uniform1fv, PFNGLUNIFORM1FVPROC)                          \
    X(Uniform1i, PFNGLUNIFORM1IPROC)                            \
    X(Uniform1iv, PFNGLUNIFORM1IVPROC)                          \
    X(Uniform2fv, PFNGLUNIFORM2FVPROC)                          \
    X(Uniform2iv, PFNGLUNIFORM2IVPROC)                          \
    X(Uniform3fv, PFNGLUNIFORM3FVPROC)                          \
    X(Uniform3iv, PFNGLUNIFORM3IVPROC)                          \
    X(Uniform4f, PFNGLUNIFORM4FPROC)                            \
    X(Uniform4fv, PFNGLUNIFORM4FVPROC)                          \
    X(Uniform4iv, PFNGLUNIFORM4IVPROC)                          \
    X(UniformMatrix3fv, PFNGLUNIFORMMATRIX3FVPROC)              \
    X(UniformMatrix4fv, PFNGLUNIFORMMATRIX4FVPROC)              \
    X(UseProgram, PFNGLUSEPROGRAMPROC)                          \
    X(VertexAttribPointer, PFNGLVERTEXATTRIBPOINTERPROC)        \
    X(Viewport, PFNGLVIEWPORTPROC)

struct GLFunctionTable {
#define ORVEX_GL_MEMBER(name, type) type name;
    ORVEX_GL_FUNCTIONS(ORVEX_GL_MEMBER)
#undef ORVEX_GL_MEMBER
};

// The table every GL call goes through: gGL.Clear(GL_COLOR_BUFFER_BIT).
extern GLFunctionTable gGL;

// Fills the table from eglGetProcAddress (once; later calls answer the first result).
// False, with the missing name logged, when a core function is not found.
bool LoadGLFunctions();
// Installs functions that do nothing and answer 0 or null; name lookups then answer null.
void UseNoopGLFunctions();
bool IsUsingNoopGLFunctions();

// An extension or core entry point by name: eglGetProcAddress, null in the no-op mode.
// EGL answers non-null for names the driver lacks: gate every use on the extension string.
void* OrvexGetGLProcAddress(const char* name);

// One recorded call: the function name without its "gl" prefix and its first four arithmetic
// arguments (pointers record as 0).
struct RecordedGLCall {
    const char* name;
    double args[4];
};

// While recording, every call through gGL is appended to the log before it runs.
void StartGLCallRecording();
void StopGLCallRecording();
const std::vector<RecordedGLCall>& GetRecordedGLCalls();
void ClearRecordedGLCalls();
size_t CountRecordedGLCalls(const char* name);
