/*
 * Adds fog to a vertex and a fragment text by searching and inserting, without parsing GLSL.
 * PatchShaderFog first puts declarations behind the leading directives of both texts, then the fog
 * computation behind the vertex text's gl_Position statement. Last it redirects the fragment's
 * colour writes to a local variable and blends that with the fog near the end of the text. The
 * varyings declared in the two texts must match in name and type, which is why one call patches
 * both with the same form.
 */
#include "Runtime/Core/Platform/ShaderFogPatch.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace { namespace ORVEX_FILE_ID {

// From this version on, the inserted declarations use "in" and "out"; below it they use "varying".
constexpr int kInOutVersion = 150;

bool IsSpace(char c) { return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' '; }

size_t SkipSpace(const std::string& text, size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

// GLSL wants #version ahead of other code, so insertions go behind the leading blanks and "#"
// lines. A comment is neither and ends the scan.
size_t SkipWhitespaceAndDirectives(const std::string& text) {
    size_t at = 0;
    while (at < text.size()) {
        if (IsSpace(text[at])) {
            ++at;
        } else if (text[at] == '#') {
            while (at < text.size() && text[at] != '\n' && text[at] != '\r') ++at;
        } else {
            break;
        }
    }
    return at;
}

// The plain form passes one float factor and leaves the fog colour to the fragment stage. The
// pre-multiplied form works out the fog colour's share per vertex, which costs a second varying.
const char* VertexDeclarations(bool premultiplied, bool inOut) {
    if (premultiplied)
        return inOut ? "uniform highp vec4 _orvex_FogParams;\nuniform lowp vec4 _orvex_FogColor;\n"
                       "out lowp vec4 _orvex_FogColorPreMul;\nout lowp vec4 _orvex_FogVar;\n"
                     : "uniform highp vec4 _orvex_FogParams;\nuniform lowp vec4 _orvex_FogColor;\n"
                       "varying lowp vec4 _orvex_FogColorPreMul;\nvarying lowp vec4 _orvex_FogVar;\n";
    return inOut ? "uniform highp vec4 _orvex_FogParams;\nout lowp float _orvex_FogVar;\n"
                 : "uniform highp vec4 _orvex_FogParams;\nvarying lowp float _orvex_FogVar;\n";
}

const char* FragmentDeclarations(bool premultiplied, bool inOut) {
    if (premultiplied)
        return inOut ? "in lowp vec4 _orvex_FogColorPreMul;\nin lowp vec4 _orvex_FogVar;\n"
                     : "varying lowp vec4 _orvex_FogColorPreMul;\nvarying lowp vec4 _orvex_FogVar;\n";
    return inOut ? "uniform lowp vec4 _orvex_FogColor;\nin lowp float _orvex_FogVar;\n"
                 : "uniform lowp vec4 _orvex_FogColor;\nvarying lowp float _orvex_FogVar;\n";
}

// The factor is the share of the surface colour that remains: 1 is no fog, 0 is full fog. Mode 1
// is linear in gl_Position.z, mode 2 takes exp2 of the negated scaled depth, and mode 3 squares
// that depth first. With a scaled depth of 2, mode 2 gives 0.25 and mode 3 gives 0.0625. Another
// mode yields no statement.
std::string FogStatement(int mode, bool premultiplied) {
    // Alpha is set back to 1 after the factor fills the vector, so the fog colour's alpha share
    // becomes 0 and the fragment keeps its own alpha.
    const char* factor = premultiplied
        ? "  _orvex_FogVar = vec4(clamp (exp2(-_patchFog), 0.0, 1.0)); _orvex_FogVar.a = 1.0;\n"
        : "  _orvex_FogVar = clamp (exp2(-_patchFog), 0.0, 1.0);\n";
    const char* premultipliedColor = premultiplied ? "  _orvex_FogColorPreMul = _orvex_FogColor * (vec4(1.0)-_orvex_FogVar);\n" : "";
    switch (mode) {
        case 1:
            return std::string(premultiplied
                                   ? "  _orvex_FogVar = vec4(clamp (_orvex_FogParams.z * gl_Position.z + _orvex_FogParams.w, 0.0, 1.0)); _orvex_FogVar.a = 1.0;\n"
                                   : "  _orvex_FogVar = clamp (_orvex_FogParams.z * gl_Position.z + _orvex_FogParams.w, 0.0, 1.0);\n") +
                   premultipliedColor;
        case 2: return std::string("  float _patchFog = _orvex_FogParams.y * gl_Position.z;\n") + factor + premultipliedColor;
        case 3:
            return std::string("  float _patchFog = _orvex_FogParams.x * gl_Position.z;\n  _patchFog = _patchFog * _patchFog;\n") +
                   factor + premultipliedColor;
        default: return std::string();
    }
}

// Built anew in one pass: replacing in place moved the whole tail at every match.
void ReplaceFrom(std::string& text, size_t from, const std::string& what, const std::string& with) {
    size_t at = text.find(what, from);
    if (at == std::string::npos) return;
    std::string result = text.substr(0, at);
    size_t copied = at;
    // Searching goes on in the old text behind each match, so inserted text is not searched again.
    for (; at != std::string::npos; at = text.find(what, copied)) {
        result.append(text, copied, at - copied).append(with);
        copied = at + what.size();
    }
    result.append(text, copied, std::string::npos);
    text = std::move(result);
}

}}  // namespace ::ORVEX_FILE_ID

int GetGLSLVersion(const std::string& source) {
    using namespace ORVEX_FILE_ID;
    size_t at = SkipSpace(source, 0);
    if (at >= source.size() || source[at] != '#') return 0;
    at = SkipSpace(source, at + 1);
    // SkipSpace stops at size() at the latest, so compare cannot throw; a lone "#" compares an
    // empty rest and gives 0.
    if (source.compare(at, 7, "version") != 0) return 0;
    at = SkipSpace(source, at + 7);
    // atoi stops at the first character that is no digit: "#version 300 es" gives 300.
    return std::atoi(source.c_str() + at);
}

bool FogVaryingsFit(const std::string& vertex, int varyingVectorLimit) {
    int count = 0;
    // Each occurrence of the text counts as one vector: 6 found against a limit of 8 leave room
    // for the two fog varyings, 7 do not.
    for (size_t at = vertex.find("varying "); at != std::string::npos; at = vertex.find("varying ", at + 1)) ++count;
    return count + 2 <= varyingVectorLimit;
}

bool PatchShaderFog(std::string& vertex, std::string& fragment, int fogMode, bool premultiplied) {
    using namespace ORVEX_FILE_ID;
    const size_t vertexInsert = SkipWhitespaceAndDirectives(vertex);
    const size_t fragmentInsert = SkipWhitespaceAndDirectives(fragment);
    const bool inOut = GetGLSLVersion(premultiplied ? vertex : fragment) >= kInOutVersion;
    vertex.insert(vertexInsert, VertexDeclarations(premultiplied, inOut));
    fragment.insert(fragmentInsert, FragmentDeclarations(premultiplied, inOut));

    size_t position = vertex.find("gl_Position");
    if (position == std::string::npos) return false;
    // The fog statement reads gl_Position.z, so it has to stand behind the semicolon that ends the
    // assignment.
    position = vertex.find(';', position);
    if (position == std::string::npos) return false;
    ++position;
    while (position < vertex.size() && (vertex[position] == '\r' || vertex[position] == '\n')) ++position;
    if (position >= vertex.size()) return false;
    vertex.insert(position, FogStatement(fogMode, premultiplied));

    static const char* const kOutputs[] = {"gl_FragData[0]", "gl_FragColor", "_glesFragData[0]", "_glesFragColor"};
    const char* output = nullptr;
    // The first name found wins, and only that output is redirected.
    for (const char* name : kOutputs) {
        if (fragment.find(name) != std::string::npos) {
            output = name;
            break;
        }
    }
    if (output == nullptr) return false;
    const size_t main = fragment.find("main");
    const size_t brace = main == std::string::npos ? std::string::npos : fragment.find('{', main);
    if (brace == std::string::npos) return false;
    const std::string declaration = "\nlowp vec4 _patchFragColor;\n";
    fragment.insert(brace + 1, declaration);
    // Replacing starts behind the brace, so an output declared ahead of main keeps its name.
    ReplaceFrom(fragment, brace + 1, output, "_patchFragColor");

    const size_t last = fragment.rfind('}');
    // The closing brace of main must follow the declaration just inserted.
    if (last == std::string::npos || last <= brace + declaration.size()) return false;
    // Both forms agree at the ends: a factor of 1 leaves the shader's colour unchanged, and 0
    // gives the fog colour with the shader's alpha.
    const std::string assignment =
        premultiplied ? std::string("\n  ") + output + " = _patchFragColor * _orvex_FogVar + _orvex_FogColorPreMul;\n"
                      : std::string("\n  _patchFragColor.rgb = mix (_orvex_FogColor.rgb, _patchFragColor.rgb, _orvex_FogVar); ") +
                            output + " = _patchFragColor;\n";
    fragment.insert(last - 1, assignment);
    return true;
}

bool IsArrayUniformName(const char* name, int length, int arraySize, bool& isArray) {
    // At least one character must precede the suffix: "a[0]" passes, "[0]" alone does not.
    isArray = length >= 4 && std::strncmp(name + length - 3, "[0]", 3) == 0;
    return arraySize > 1 || isArray;
}
