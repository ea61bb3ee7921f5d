Shader "B" {
Properties { _MainTex ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Fog { Mode Exp2 }
  Program "vp" {
   SubProgram "gles3 " {
    "!!GLES3
#version 300 es
layout(std140) uniform _ffTransform { mat4 glstate_matrix_mvp; }; uniform vec4 _glesFogParams;
#ifdef VERTEX
in vec4 _glesVertex; void main() { gl_Position = glstate_matrix_mvp * _glesVertex * _glesFogParams.x; }
#endif
#ifdef FRAGMENT
out lowp vec4 _glesFragColor;
void main() { _glesFragColor = vec4(1.0); }
#endif
"
   }
  }
  Program "fp" { SubProgram "gles3 " { "!!GLES3" } }
 }
}
}
