Shader "Draw/structs-and-fog" {
Properties { _MainTex ("Texture", 2D) = "white" {} _ZT ("z", Float) = 1e30 }
SubShader { Pass { Fog { Mode Exp2 Density 0.5 Color (1,0,0,1) }
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
struct S { vec4 a; mat4 b; }; uniform S _S; uniform S _SA[3]; uniform mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex + _S.a + _SA[2].b[0]; }
#endif
#ifdef FRAGMENT
uniform vec4 _glesFogColor;
void main() { gl_FragColor = _glesFogColor; }
#endif
" }
SubProgram "gles3 " { "!!GLES3
#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
struct S { vec4 a; mat4 b; }; uniform S _S; uniform S _SA[3]; uniform mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex + _S.a + _SA[2].b[0]; }
#endif
#ifdef FRAGMENT
out lowp vec4 _glesFragColor;
uniform vec4 _glesFogColor;
void main() { _glesFragColor = _glesFogColor; }
#endif
" } } } }
}
