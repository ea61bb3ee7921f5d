// Linked program binaries kept in files under the application's cache folder, so that a later run
// loads a program instead of compiling its texts again. Every failure falls back to compiling.
#pragma once
#include <string>

#include "Platform/GL/GLIncludes.h"

struct ChannelBindingSet;

// Decides whether the cache can be on and prepares its folder.
bool ProgramBinaryCacheAvailable();
const std::string& GetProgramBinaryCacheFolder();
// The 32-character file name of the program made of these two texts.
std::string ProgramBinaryCacheFileName(const std::string& vertex, const std::string& fragment);

// Binds the attributes as compiling would (variant 0 from the vertex text, others copied from
// `baseProgram`), then hands the cached binary to the driver; true when the program linked.
bool LoadProgramBinary(GLuint program, int variant, GLuint baseProgram, const std::string& vertex,
                       const std::string& fragment, ChannelBindingSet& channels);
void StoreProgramBinary(GLuint program, const std::string& vertex, const std::string& fragment);
