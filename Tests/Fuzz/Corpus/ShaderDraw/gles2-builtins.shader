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
attribute vec4 _glesVertex; struct L { vec4 diffuse; vec4 position; vec3 spotDirection; vec4 atten; }; uniform L _glesLightSource[4]; struct M { vec4 ambient; }; uniform M _glesLightModel; void main() { gl_Position = _glesVertex + _glesLightSource[3].position + _glesLightSource[0].atten; c = _glesLightSource[2].diffuse + _glesLightModel.ambient + vec4(_glesLightSource[1].spotDirection, 0.0); }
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
