Shader "Draw/no-vertex-section" {
Properties { _MainTex ("Texture", 2D) = "white" {} _ZT ("z", Float) = 1e30 }
SubShader { Pass { 
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef FRAGMENT

void main() { gl_FragColor = vec4(1.0); }
#endif
" }
SubProgram "gles3 " { "!!GLES3
#version 300 es
#ifdef FRAGMENT
out lowp vec4 _glesFragColor;

void main() { _glesFragColor = vec4(1.0); }
#endif
" } } } }
}
