Shader "G" {
Properties { _MainTex ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Fog { Mode Linear }
  Program "vp" {
   SubProgram "gles " {
    "!!GLES
varying lowp vec4 c; // TANGENT TANGENT
#ifdef VERTEX
attribute vec4 _glesVertex; attribute vec4 _glesTANGENT; attribute vec4 _glesMultiTexCoord2; attribute vec4 _glesMultiTexCoord3; attribute vec4 _glesMultiTexCoord4; attribute vec4 _glesMultiTexCoord5; attribute vec4 _glesMultiTexCoord6; attribute vec4 _glesMultiTexCoord7; attribute vec4 _glesColor; attribute vec3 _glesNormal; attribute vec4 _glesMultiTexCoord0; attribute vec4 _glesMultiTexCoord1; void main() { gl_Position = _glesVertex + _glesTANGENT + _glesMultiTexCoord2 + _glesMultiTexCoord3 + _glesMultiTexCoord4 + _glesMultiTexCoord5 + _glesMultiTexCoord6 + _glesMultiTexCoord7 + _glesMultiTexCoord0 + _glesMultiTexCoord1 + vec4(_glesNormal, 0.0); c = _glesColor; }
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
