Shader "G" {
Properties { _MainTex ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Fog { Mode Linear }
  Program "vp" {
   SubProgram "gles " {
    "!!GLES
varying lowp vec4 c; uniform vec4 _orvex_FogParams; uniform lowp vec4 _orvex_FogColor;
#ifdef VERTEX
attribute vec4 _glesVertex; void main() { gl_Position = _glesVertex * _orvex_FogParams.x; c = _orvex_FogColor; }
#endif
#ifdef FRAGMENT
void main() { gl_FragColor = c + _orvex_FogColor; }
#endif
"
   }
  }
  Program "fp" { SubProgram "gles " { "!!GLES" } }
 }
}
}
