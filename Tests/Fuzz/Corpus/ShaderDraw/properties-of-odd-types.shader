Shader "Draw/properties-of-odd-types" {
Properties { _MainTex ("Texture", 2D) = "white" {} _ZT ("z", Float) = 1e30 }
SubShader { Pass { 
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform mat4 _Color; uniform mat3 _MainTex_ST; uniform mat2 _Glossiness; uniform ivec4 _Count; uniform bvec3 _B; uniform vec4 _Big[240]; uniform mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _Color * _glesVertex + vec4(_MainTex_ST[0], _Glossiness[1].x) + vec4(_Count) + (_B.x ? _Big[239] : vec4(0.0)); }
#endif
#ifdef FRAGMENT

void main() { gl_FragColor = vec4(1.0); }
#endif
" }
SubProgram "gles3 " { "!!GLES3
#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
uniform mat4 _Color; uniform mat3 _MainTex_ST; uniform mat2 _Glossiness; uniform ivec4 _Count; uniform bvec3 _B; uniform vec4 _Big[240]; uniform mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _Color * _glesVertex + vec4(_MainTex_ST[0], _Glossiness[1].x) + vec4(_Count) + (_B.x ? _Big[239] : vec4(0.0)); }
#endif
#ifdef FRAGMENT
out lowp vec4 _glesFragColor;

void main() { _glesFragColor = vec4(1.0); }
#endif
" } } } }
}
