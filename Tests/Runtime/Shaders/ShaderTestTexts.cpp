/*
 * Assembles shader source by joining strings from the inside out: a GLES sub-program, a pass
 * around it, and a shader around the body it is given. Finished passes go through
 * WithES3SubPrograms before they are returned, so callers do not have to do this themselves.
 */
#include "Tests/Runtime/Shaders/ShaderTestTexts.h"

#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"

namespace { namespace ORVEX_FILE_ID {

// keywords: a Keywords block, or nothing.
std::string GlesSubProgram(const std::string& keywords, const std::string& fragmentBody, const std::string& uniforms) {
    // Both stages share one source, so each main sits in its own #ifdef; the two would clash if
    // both were compiled together.
    return "SubProgram \"gles \" { " + keywords +
           "\"!!GLES\n"
           "#ifdef VERTEX\n"
           "attribute vec4 _glesVertex;\n"
           "uniform mat4 glstate_matrix_mvp;\n"
           "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n"
           "#endif\n"
           "#ifdef FRAGMENT\n" +
           uniforms + "void main() { gl_FragColor = " + fragmentBody +
           "; }\n"
           "#endif\n"
           "\" }";
}

std::string ProgramPass(const std::string& state, const std::string& fragmentBody, const std::string& uniforms) {
    return OrvexTest::WithES3SubPrograms("Pass {\n" + state + "\nProgram \"vp\" { " +
                                         GlesSubProgram("", fragmentBody, uniforms) + " }\n}\n");
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

std::string ColorPass(const std::string& state) {
    // The body reads _Color, so the uniform has to be declared with it; ColorShader supplies the
    // matching property.
    return ORVEX_FILE_ID::ProgramPass(state, "_Color", "uniform lowp vec4 _Color;\n");
}

std::string FixedColorPass(const std::string& color, const std::string& state) {
    return ORVEX_FILE_ID::ProgramPass(state, color, "");
}

std::string KeywordVariantsPass(const std::vector<std::pair<std::string, std::string>>& keywordsAndColors) {
    std::string subPrograms;
    for (const auto& [keyword, color] : keywordsAndColors) {
        // An empty keyword still writes a Keywords block, just with nothing in it.
        const std::string keywords = keyword.empty() ? "Keywords { } " : "Keywords { \"" + keyword + "\" } ";
        subPrograms += ORVEX_FILE_ID::GlesSubProgram(keywords, color, "") + "\n";
    }
    return WithES3SubPrograms("Pass {\nProgram \"vp\" {\n" + subPrograms + "}\n}\n");
}

std::string ColorShader(const std::string& name, const std::string& body) {
    // Adds no SubShader block, so the body has to bring its own.
    return "Shader \"" + name + "\" {\nProperties { _Color (\"Color\", Color) = (1, 0, 0, 1) }\n" + body + "\n}\n";
}

}  // namespace OrvexTest
