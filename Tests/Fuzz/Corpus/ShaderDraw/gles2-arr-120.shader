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
attribute vec4 _glesVertex; uniform vec4 _Arr[120]; uniform mat4 glstate_matrix_mvp; void main() { gl_Position = glstate_matrix_mvp * _glesVertex + _Arr[119] + _Arr[0]; c = _Arr[60]; }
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
