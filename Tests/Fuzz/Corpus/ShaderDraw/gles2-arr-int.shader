Shader "G" {
Properties { _MainTex ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Fog { Mode Linear }
  Program "vp" {
   SubProgram "gles " {
    "!!GLES
varying lowp vec4 c;
#ifdef VERTEX
attribute vec4 _glesVertex; uniform ivec4 _I[3]; uniform bvec2 _B[2]; uniform float _F[100]; void main() { gl_Position = _glesVertex + vec4(_I[2]) + vec4(_F[99]); c = vec4(_B[1].x ? 1.0 : 0.0); }
#endif
#ifdef FRAGMENT
void main() { gl_FragColor = c; }
#endif
"
   }
  }
  Program "fp" { SubProgram "gles " { "!!GLES" } }
 }
}
}
