Shader "E" {
Properties {  }
SubShader {
Pass { Program "vp" { SubProgram "gles " { SetTexture 4294967295 [_T] 2D 0 SetTexture -1 [_U] CUBE -3 SetTexture 0 [_V] Unknown 0 SetTexture 1 [_W] 3D 99999999999 "!!GLES
#ifdef VERTEX
void main(){}
#endif" } } }
}
}
