/*
 * Ties attribute names found in a GLSL vertex text to fixed GL locations and to the mesh channels
 * that feed them, from one table. Both entry points walk the table and bind locations; GL applies
 * those at the next link, so a call after linking changes nothing until then. One looks for the
 * names in the text and records channels, the other needs no text.
 */
#include "Runtime/GfxDevice/GLES/GlslVertexAttributes.h"

#include <cstring>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace { namespace ORVEX_FILE_ID {

struct AttributeRow {
    // Matched as a plain substring of the text, so a mention in a comment counts too.
    const char* attribute;
    int location;         // -1: nothing to bind
    const char* channel;  // looked up by name; may yield no channel
    int vertexInput;
};

const AttributeRow kAttributes[] = {
    {"_glesVertex", 0, "Vertex", 1},           {"_glesColor", 1, "Color", 2},
    {"_glesNormal", 2, "Normal", 3},           {"_gles_unused__", -1, "", 4},
    {"_glesMultiTexCoord0", 3, "TexCoord", 5}, {"_glesMultiTexCoord1", 4, "TexCoord1", 6},
    {"_glesMultiTexCoord2", 5, "TexCoord2", 7}, {"_glesMultiTexCoord3", 6, "TexCoord3", 8},
    {"_glesMultiTexCoord4", 7, "TexCoord4", 9}, {"_glesMultiTexCoord5", 8, "TexCoord5", 10},
    {"_glesMultiTexCoord6", 9, "TexCoord6", 11}, {"_glesMultiTexCoord7", 10, "TexCoord7", 12},
};

// These inputs belong to the rows TexCoord2 to TexCoord6; in them the location is the input less
// 2, as in 7 and 5.
constexpr int kFirstTangentInput = 7;
constexpr int kLastTangentInput = 11;

int CountOccurrences(const char* text, const char* word) {
    int count = 0;
    for (const char* at = std::strstr(text, word); at; at = std::strstr(at + 1, word)) ++count;
    return count;
}

}}  // namespace ::ORVEX_FILE_ID

bool BindVertexAttributes(const char* vertexText, ChannelBindingSet& channels, GLuint program) {
    using namespace ORVEX_FILE_ID;
    for (const AttributeRow& row : kAttributes) {
        if (std::strstr(vertexText, row.attribute) == nullptr) continue;
        // With a limit of 8, locations 0 to 7 pass and _glesMultiTexCoord5 at 8 fails; rows
        // handled before it stay bound.
        if (row.location >= gGraphicsCaps.vertexAttribLimit) {
            ErrorString("Shader uses too many vertex attributes for this platform");
            return false;
        }
        if (row.location >= 0) gGL.BindAttribLocation(program, (GLuint)row.location, row.attribute);
        const int source = row.channel[0] ? LookupShaderChannelByName(row.channel) : kShaderChannelNone;
        if (source != kShaderChannelNone) channels.Bind(source, row.vertexInput);
    }
    // A single mention asks for no tangent. Otherwise it takes the first free input: with
    // TexCoord2 on 7 it gets 8, so location 6; with 7 to 11 all taken it goes unbound.
    if (CountOccurrences(vertexText, "TANGENT") >= 2) {
        for (int input = kFirstTangentInput; input <= kLastTangentInput; ++input) {
            if (channels.boundInputs & (1u << input)) continue;
            channels.Bind(kShaderChannelTangent, input);
            gGL.BindAttribLocation(program, (GLuint)(input - 2), "_glesTANGENT");
            break;
        }
    }
    return true;
}

void BindFixedAttributeLocations(GLuint program) {
    using namespace ORVEX_FILE_ID;
    for (const AttributeRow& row : kAttributes)
        if (row.location >= 0 && row.location < gGraphicsCaps.vertexAttribLimit)
            gGL.BindAttribLocation(program, (GLuint)row.location, row.attribute);
}
