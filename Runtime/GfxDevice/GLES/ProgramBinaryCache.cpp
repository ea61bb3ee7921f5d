/*
 * Saves linked GL programs to disk and loads them back, one file per pair of vertex and fragment
 * texts. ProgramBinaryCacheAvailable must succeed first, since it fills the folder and the list of
 * driver formats that the load and store calls share. The file name is a hash of the texts, so an
 * edited shader simply misses its old file. A file holds the driver's format number followed by
 * the binary, and a load is accepted only once the driver reports the program as linked.
 */
#include "Runtime/GfxDevice/GLES/ProgramBinaryCache.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Platform/Device/DeviceFolders.h"
#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/Hash.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GLES/GlesExtensionFuncs.h"
#include "Runtime/GfxDevice/GLES/GlslProgramSupport.h"
#include "Runtime/GfxDevice/GLES/GlslVertexAttributes.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kFormatBytes = 4;
// Binaries beyond this are not kept: a file this large is not one of ours.
constexpr int64_t kMaxBinaryBytes = 64ll << 20;

std::string s_Folder;
std::vector<GLint> s_Formats;  // the driver's binary formats; other files are not handed to it

// The vertex length goes into the second seed, so moving characters from one text to the other
// also changes that seed.
uint64_t HashTexts(const std::string& vertex, const std::string& fragment, uint64_t seed) {
    const uint64_t first = MurmurHash64A(vertex.data(), vertex.size(), seed);
    return MurmurHash64A(fragment.data(), fragment.size(), first ^ (uint64_t)vertex.size());
}

}}  // namespace ::ORVEX_FILE_ID

bool ProgramBinaryCacheAvailable() {
    using namespace ORVEX_FILE_ID;
    const std::string& renderer = gGraphicsCaps.glRenderer;
    if (renderer.find("Immersion") != std::string::npos || renderer.find("GC1000") != std::string::npos) return false;
    if (gGlesExtFuncs == nullptr || gGlesExtFuncs->glGetProgramBinary == nullptr ||
        gGlesExtFuncs->glProgramBinary == nullptr)
        return false;
    // Stays 0 if the driver does not know the query, which then counts as no formats.
    GLint formats = 0;
    gGL.GetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS_OES, &formats);
    if (formats <= 0) return false;
    s_Formats.assign((size_t)formats, 0);
    gGL.GetIntegerv(GL_PROGRAM_BINARY_FORMATS_OES, s_Formats.data());
    s_Folder = DeviceCachesFolder() + "/OrvexShaderCache/";
    if (!IsDirectoryCreated(s_Folder)) CreateDeviceFolder(DeviceCachesFolder() + "/OrvexShaderCache");
    return true;
}

const std::string& GetProgramBinaryCacheFolder() { return ORVEX_FILE_ID::s_Folder; }

std::string ProgramBinaryCacheFileName(const std::string& vertex, const std::string& fragment) {
    using namespace ORVEX_FILE_ID;
    // Two independent 64-bit hashes: equal texts give equal names, different ones practically never.
    return FormatString("%016llx%016llx", (unsigned long long)HashTexts(vertex, fragment, 0x9E3779B97F4A7C15ull),
                        (unsigned long long)HashTexts(vertex, fragment, 0xC2B2AE3D27D4EB4Full));
}

bool LoadProgramBinary(GLuint program, int variant, GLuint baseProgram, const std::string& vertex,
                       const std::string& fragment, ChannelBindingSet& channels) {
    using namespace ORVEX_FILE_ID;
    const std::string path = s_Folder + ProgramBinaryCacheFileName(vertex, fragment);
    const int64_t length = GetFileLength(path);
    // Checked before the length sizes the buffer; a file shorter than 4 bytes has no format
    // number.
    if (length < (int64_t)kFormatBytes || length > kMaxBinaryBytes) return false;
    std::vector<uint8_t> data((size_t)length);
    if (!ReadFromFile(path, data.data(), data.size())) return false;
    // Needed even though the binary is already linked: variant 0 also fills `channels`, which the
    // file does not hold.
    if (variant == 0) {
        if (!BindVertexAttributes(vertex.c_str(), channels, program)) return false;
    } else {
        CopyAttributeBindings(program, baseProgram);
    }
    uint32_t format = 0;
    std::memcpy(&format, data.data(), kFormatBytes);
    // A file left by another driver may carry a format this one does not list; it is refused
    // before GL sees it.
    if (std::find(s_Formats.begin(), s_Formats.end(), (GLint)format) == s_Formats.end()) return false;
    gGlesExtFuncs->glProgramBinary(program, format, data.data() + kFormatBytes, (GLint)(data.size() - kFormatBytes));
    GLint linked = 0;
    gGL.GetProgramiv(program, GL_LINK_STATUS, &linked);
    // A driver may reject even a listed format, for instance after its own update, and reports
    // that as a failed link.
    return linked != 0;
}

void StoreProgramBinary(GLuint program, const std::string& vertex, const std::string& fragment) {
    using namespace ORVEX_FILE_ID;
    GLint length = 0;
    gGL.GetProgramiv(program, GL_PROGRAM_BINARY_LENGTH_OES, &length);
    // GL reports length 0 for a program that did not link.
    if (length <= 0 || length > kMaxBinaryBytes) return;
    std::vector<uint8_t> data((size_t)length + kFormatBytes);
    GLenum format = 0;
    GLsizei written = 0;
    gGlesExtFuncs->glGetProgramBinary(program, length, &written, &format, data.data() + kFormatBytes);
    if (written <= 0) return;
    const uint32_t format32 = format;
    std::memcpy(data.data(), &format32, kFormatBytes);
    // Sized by what the driver wrote, not by what it announced: 1000 bytes written make a file of
    // 1004.
    ReplaceFileWithBytes(data.data(), (size_t)written + kFormatBytes, s_Folder + ProgramBinaryCacheFileName(vertex, fragment));
}
