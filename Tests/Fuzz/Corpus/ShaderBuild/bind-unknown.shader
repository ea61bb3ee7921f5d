Shader "E" {
Properties {  }
SubShader {
Pass { Program "vp" { SubProgram "gles " { Bind "bogus" Vertex Bind "vertex" Bogus Bind "" TexCoord99 Bind "texcoord" TexCoord7 "!!GLES
#ifdef VERTEX
void main(){}
#endif" } } }
}
}
