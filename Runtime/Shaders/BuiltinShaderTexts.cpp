/*
 * Finds a built-in shader's text by resource name, first in its own table and then in the GUI,
 * pre-pass and forward sets in turn. The table holds the magenta error shader, a literal with both
 * GLES variants written out.
 */
#include "Runtime/Shaders/BuiltinShaderTexts.h"

#include "Runtime/Shaders/BuiltinForwardShaderTexts.h"
#include "Runtime/Shaders/BuiltinGUIShaderTexts.h"
#include "Runtime/Shaders/BuiltinPrePassShaderTexts.h"

namespace { namespace ORVEX_FILE_ID {

// Draws everything in plain magenta, so that what could not be shown stands out.
constexpr const char* kErrorShader = R"SHADER(Shader "Hidden/InternalErrorShader" {
SubShader {
    Pass {
        Program "vp" {
            SubProgram "gles " {
"!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
void main() { gl_FragColor = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
"
            }
            SubProgram "gles3 " {
"!!GLES3
#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
uniform mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
out lowp vec4 _glesFragColor;
void main() { _glesFragColor = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
"
            }
        }
    }
}
Fallback Off
}
)SHADER";

// The entries point at string literals, so their texts last as long as the program.
constexpr BuiltinShaderText kBuiltinShaders[] = {
    {kErrorShaderResourceName, kErrorShader},
};

}}  // namespace ::ORVEX_FILE_ID

const char* FindBuiltinShaderText(const std::string& resourceName) {
    // The left side is a std::string, so this compares characters and not pointers.
    for (const BuiltinShaderText& shader : ORVEX_FILE_ID::kBuiltinShaders)
        if (resourceName == shader.resourceName) return shader.text;
    if (const char* gui = FindBuiltinGUIShaderText(resourceName)) return gui;
    // Each set answers null for a name it does not know; the null of the forward set, asked last,
    // is the final answer.
    if (const char* prePass = FindBuiltinPrePassShaderText(resourceName)) return prePass;
    return FindBuiltinForwardShaderText(resourceName);
}
