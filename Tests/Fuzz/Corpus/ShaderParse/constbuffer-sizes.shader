Shader "E" {
Properties {  }
SubShader {
Pass { Program "vp" { SubProgram "gles " { ConstBuffer "A" 0 ConstBuffer "B" 4294967295 Vector 0 [_X] ConstBuffer "" -5 BindCB "A" -1 BindCB "B" 99999999999 BindCB "none" 0 SetBuffer -1 [_B] "!!GLES
#ifdef VERTEX
void main(){}
#endif" } } }
}
}
