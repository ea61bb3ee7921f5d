Shader "Draw/samplers" {
Properties { _MainTex ("Texture", 2D) = "white" {} _ZT ("z", Float) = 1e30 }
SubShader { Pass { 
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform mat4 glstate_matrix_mvp; uniform sampler2D _VT;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex + texture2D(_VT, vec2(0.5)); }
#endif
#ifdef FRAGMENT
uniform sampler2D _T[6]; uniform samplerCube white; uniform sampler2D _A0; uniform sampler2D _A1; uniform sampler2D _A2; uniform sampler2D _A3; uniform sampler2D _A4; uniform sampler2D _A5; uniform sampler2D _A6; uniform sampler2D _A7; uniform sampler2D _A8;
void main() { gl_FragColor = texture2D(_T[5], vec2(0.5)) + textureCube(white, vec3(1.0)) + texture2D(_A0, vec2(0.5)) + texture2D(_A8, vec2(0.5)); }
#endif
" }
SubProgram "gles3 " { "!!GLES3
#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
uniform mat4 glstate_matrix_mvp; uniform sampler2D _VT;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex + texture(_VT, vec2(0.5)); }
#endif
#ifdef FRAGMENT
out lowp vec4 _glesFragColor;
uniform sampler2D _T[6]; uniform samplerCube white; uniform sampler2D _A0; uniform sampler2D _A1; uniform sampler2D _A2; uniform sampler2D _A3; uniform sampler2D _A4; uniform sampler2D _A5; uniform sampler2D _A6; uniform sampler2D _A7; uniform sampler2D _A8;
void main() { _glesFragColor = texture(_T[5], vec2(0.5)) + texture(white, vec3(1.0)) + texture(_A0, vec2(0.5)) + texture(_A8, vec2(0.5)); }
#endif
" } } } }
}
