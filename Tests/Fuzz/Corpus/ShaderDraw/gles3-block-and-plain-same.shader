Shader "B" {
Properties { _MainTex ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Fog { Mode Exp2 }
  Program "vp" {
   SubProgram "gles3 " {
    "!!GLES3
#version 300 es
layout(std140) uniform P { vec4 _X; }; uniform vec4 _Y; uniform sampler2D _MainTex; uniform sampler2DShadow _Sh; uniform lowp sampler3D _V; uniform samplerCubeShadow _CS;
#ifdef VERTEX
in vec4 _glesVertex; void main() { gl_Position = _glesVertex + _X + _Y; }
#endif
#ifdef FRAGMENT
out lowp vec4 _glesFragColor;
in vec4 unusedIn; void main() { _glesFragColor = texture(_MainTex, _X.xy) + vec4(texture(_Sh, _X.xyz)) + texture(_V, _X.xyz) + vec4(texture(_CS, _X)); }
#endif
"
   }
  }
  Program "fp" { SubProgram "gles3 " { "!!GLES3" } }
 }
}
}
