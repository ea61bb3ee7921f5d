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
attribute vec4 _glesVertex; uniform mat4 _M[3]; uniform mat3 _N[2]; uniform mat2 _P[2]; void main() { gl_Position = _M[2] * _glesVertex; c = vec4(_N[1][0] + vec3(_P[1][1], 0.0), 1.0); }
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
