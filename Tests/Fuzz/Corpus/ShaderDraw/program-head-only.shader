Shader "G" {
Properties { _MainTex ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Fog { Mode Linear }
  Program "vp" {
   SubProgram "gles " {
    "!!GLES
#define A 1
#define B 2
#ifdef VERTEX
attribute vec4 _glesVertex; void main() { gl_Position = _glesVertex; }
#endif
#ifdef FRAGMENT
#extension GL_OES_standard_derivatives : enable
   
#define C 3
void main() { gl_FragColor = vec4(dFdx(1.0)); }
#endif
"
   }
  }
  Program "fp" { SubProgram "gles " { "!!GLES" } }
 }
}
}
