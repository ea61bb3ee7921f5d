Shader "B" {
Properties { _MainTex ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Fog { Mode Exp2 }
  Program "vp" {
   SubProgram "gles3 " {
    "!!GLES3
#version 300 es
struct S { vec4 a; vec2 b[3]; }; layout(std140) uniform SB { S _s[2]; ivec4 _i; bool _b; };
#ifdef VERTEX
in vec4 _glesVertex; void main() { gl_Position = _glesVertex + _s[1].a + vec4(_s[0].b[2], 0.0, 0.0) + vec4(_i); }
#endif
#ifdef FRAGMENT
out lowp vec4 _glesFragColor;
void main() { _glesFragColor = _b ? _s[0].a : vec4(0.0); }
#endif
"
   }
  }
  Program "fp" { SubProgram "gles3 " { "!!GLES3" } }
 }
}
}
