Shader "Draw/state-from-properties" {
Properties { _MainTex ("Texture", 2D) = "white" {} _ZT ("z", Float) = 3.4e39 }
SubShader { Pass { ZTest [_ZT] Cull [_ZT] Blend [_ZT] [_ZT] BlendOp [_ZT] ColorMask [_ZT] Offset [_ZT], [_ZT] Stencil { Ref [_ZT] Comp [_ZT] Pass [_ZT] } AlphaTest Greater [_ZT] ZWrite [_ZT]
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT

void main() { gl_FragColor = vec4(1.0); }
#endif
" }
SubProgram "gles3 " { "!!GLES3
#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
uniform mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
out lowp vec4 _glesFragColor;

void main() { _glesFragColor = vec4(1.0); }
#endif
" } } } }
}
