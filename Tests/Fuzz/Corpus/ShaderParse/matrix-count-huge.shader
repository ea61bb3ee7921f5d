Shader "E" {
Properties {  }
SubShader {
Pass { Program "vp" { SubProgram "gles " { Matrix 1 [_M] 99999999999 Matrix 2 [_N] -1 Matrix 4294967295 [_O] 4 "!!GLES
#ifdef VERTEX
void main(){}
#endif" } } }
}
}
