Shader "B" {
Properties { _MainTex ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Fog { Mode Exp2 }
  Program "vp" {
   SubProgram "gles3 " {
    "!!GLES3
#version 300 es
layout(std140) uniform Big { vec4 _A[120]; mat4 _M[2]; mat3 _N; float _F; };
#ifdef VERTEX
in vec4 _glesVertex; void main() { gl_Position = _M[1] * _glesVertex + _A[119] + vec4(_N[0], _F); }
#endif
#ifdef FRAGMENT
out lowp vec4 _glesFragColor;
void main() { _glesFragColor = _A[3]; }
#endif
"
   }
  }
  Program "fp" { SubProgram "gles3 " { "!!GLES3" } }
 }
}
}
