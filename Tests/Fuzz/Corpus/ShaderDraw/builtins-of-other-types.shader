Shader "Draw/builtins-of-other-types" {
Properties { _MainTex ("Texture", 2D) = "white" {} _ZT ("z", Float) = 1e30 }
SubShader { Pass { 
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform vec4 glstate_matrix_mvp; uniform mat4 _Time; uniform vec4 orvex_4LightPosX0[40]; uniform mat4 _glesTextureEnvColor0;
void main() { gl_Position = _glesVertex + glstate_matrix_mvp + _Time[0] + orvex_4LightPosX0[39] + _glesTextureEnvColor0[1]; }
#endif
#ifdef FRAGMENT

void main() { gl_FragColor = vec4(1.0); }
#endif
" }
SubProgram "gles3 " { "!!GLES3
#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
uniform vec4 glstate_matrix_mvp; uniform mat4 _Time; uniform vec4 orvex_4LightPosX0[40]; uniform mat4 _glesTextureEnvColor0;
void main() { gl_Position = _glesVertex + glstate_matrix_mvp + _Time[0] + orvex_4LightPosX0[39] + _glesTextureEnvColor0[1]; }
#endif
#ifdef FRAGMENT
out lowp vec4 _glesFragColor;

void main() { _glesFragColor = vec4(1.0); }
#endif
" } } } }
}
