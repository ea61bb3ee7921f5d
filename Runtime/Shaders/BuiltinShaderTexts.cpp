#include "Runtime/Shaders/BuiltinShaderTexts.h"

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

// The main texture tinted by the main colour.
constexpr const char* kDiffuseShader = R"SHADER(Shader "Diffuse" {
Properties {
    _Color ("Main Color", Color) = (1, 1, 1, 1)
    _MainTex ("Base (RGB)", 2D) = "white" {}
}
SubShader {
    Tags { "RenderType" = "Opaque" }
    LOD 200
    Pass {
        Program "vp" {
            SubProgram "gles " {
"!!GLES
varying mediump vec2 uv;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
uniform mat4 glstate_matrix_mvp;
uniform vec4 _MainTex_ST;
void main() {
    uv = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = glstate_matrix_mvp * _glesVertex;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform lowp vec4 _Color;
void main() { gl_FragColor = texture2D(_MainTex, uv) * _Color; }
#endif
"
            }
            SubProgram "gles3 " {
"!!GLES3
#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesMultiTexCoord0;
uniform mat4 glstate_matrix_mvp;
uniform vec4 _MainTex_ST;
out mediump vec2 uv;
void main() {
    uv = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = glstate_matrix_mvp * _glesVertex;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform lowp vec4 _Color;
in mediump vec2 uv;
out lowp vec4 _glesFragColor;
void main() { _glesFragColor = texture(_MainTex, uv) * _Color; }
#endif
"
            }
        }
    }
}
}
)SHADER";

constexpr BuiltinShaderText kBuiltinShaders[] = {
    {kErrorShaderResourceName, kErrorShader},
    {kDiffuseShaderResourceName, kDiffuseShader},
};

}}  // namespace ::ORVEX_FILE_ID

const char* FindBuiltinShaderText(const std::string& resourceName) {
    for (const BuiltinShaderText& shader : ORVEX_FILE_ID::kBuiltinShaders)
        if (resourceName == shader.resourceName) return shader.text;
    return nullptr;
}
