Shader "E" {
Properties {  }
SubShader {
Pass { Program "vp" { SubProgram "gles " { Vector -1 [_V] Vector 2147483648 [_W] Float 0 [_F] 0 VectorInt 1 [_I] 5 "!!GLES
#ifdef VERTEX
void main(){}
#endif" } } }
}
}
