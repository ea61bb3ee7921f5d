Shader "B" {
Properties { _MainTex ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Fog { Mode Exp2 }
  Program "vp" {
   SubProgram "gles3 " {
    "!!GLES3
#version 300 es
layout(std140) uniform B0 { vec4 _v0; }; layout(std140) uniform B1 { vec4 _v1; }; layout(std140) uniform B2 { vec4 _v2; }; layout(std140) uniform B3 { vec4 _v3; }; layout(std140) uniform B4 { vec4 _v4; }; layout(std140) uniform B5 { vec4 _v5; }; layout(std140) uniform B6 { vec4 _v6; }; layout(std140) uniform B7 { vec4 _v7; }; layout(std140) uniform B8 { vec4 _v8; }; layout(std140) uniform B9 { vec4 _v9; }; layout(std140) uniform B10 { vec4 _v10; }; layout(std140) uniform B11 { vec4 _v11; }; layout(std140) uniform B12 { vec4 _v12; }; layout(std140) uniform B13 { vec4 _v13; }; 
#ifdef VERTEX
in vec4 _glesVertex; void main() { gl_Position = _glesVertex + _v0 + _v1 + _v2 + _v3 + _v4 + _v5 + _v6 + _v7 + _v8 + _v9 + _v10 + _v11 + _v12 + _v13; }
#endif
#ifdef FRAGMENT
out lowp vec4 _glesFragColor;
void main() { _glesFragColor = _v0 + _v13; }
#endif
"
   }
  }
  Program "fp" { SubProgram "gles3 " { "!!GLES3" } }
 }
}
}
