Shader "B" {
Properties { _MainTex ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Fog { Mode Exp2 }
  Program "vp" {
   SubProgram "gles3 " {
    "!!GLES3
#version 300 es
layout(std140) uniform Inst { vec4 color; mat4 mvp; } inst;
#ifdef VERTEX
in vec4 _glesVertex; void main() { gl_Position = inst.mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
out lowp vec4 _glesFragColor;
void main() { _glesFragColor = inst.color; }
#endif
"
   }
  }
  Program "fp" { SubProgram "gles3 " { "!!GLES3" } }
 }
}
}
