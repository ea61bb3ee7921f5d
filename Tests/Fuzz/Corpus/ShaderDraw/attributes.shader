Shader "Draw/attributes" {
Properties { _MainTex ("Texture", 2D) = "white" {} _ZT ("z", Float) = 1e30 }
SubShader { Pass { 
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0; attribute mat4 _glesMultiTexCoord1; attribute vec4 _glesMultiTexCoord7; attribute vec4 _glesTANGENT; attribute vec3 _glesNormal; attribute vec4 _glesColor; attribute vec4 _odd; uniform mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesMultiTexCoord1 * _glesVertex + _glesMultiTexCoord0 + _glesMultiTexCoord7 + _glesTANGENT + vec4(_glesNormal, 1.0) + _glesColor + _odd; }
#endif
#ifdef FRAGMENT

void main() { gl_FragColor = vec4(1.0); }
#endif
" }
SubProgram "gles3 " { "!!GLES3
#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesMultiTexCoord0; in mat4 _glesMultiTexCoord1; in vec4 _glesMultiTexCoord7; in vec4 _glesTANGENT; in vec3 _glesNormal; in vec4 _glesColor; in vec4 _odd; uniform mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesMultiTexCoord1 * _glesVertex + _glesMultiTexCoord0 + _glesMultiTexCoord7 + _glesTANGENT + vec4(_glesNormal, 1.0) + _glesColor + _odd; }
#endif
#ifdef FRAGMENT
out lowp vec4 _glesFragColor;

void main() { _glesFragColor = vec4(1.0); }
#endif
" } } } }
}
