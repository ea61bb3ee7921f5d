Shader "F" {
Properties { _F ("f", Float) = 1 _T ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Program "vp" {
   SubProgram "gles " {
    SetTexture 99 [_T] 2D SetTexture -1 [_T] CUBE SetTexture [_T] Any
    "!!GLES\nvoid main() {}" }
   SubProgram "gles3 " {
    SetTexture 99 [_T] 2D SetTexture -1 [_T] CUBE SetTexture [_T] Any
    "!!GLES3\nvoid main() {}" }
  }
  Program "fp" { SubProgram "gles " { "!!GLES" } }
 }
}
}
