Shader "F" {
Properties { _F ("f", Float) = 1 _T ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Program "vp" {
   SubProgram "gles " {
    VectorInt -2147483648 [_I] 5
    "!!GLES\nvoid main() {}" }
   SubProgram "gles3 " {
    VectorInt -2147483648 [_I] 5
    "!!GLES3\nvoid main() {}" }
  }
  Program "fp" { SubProgram "gles " { "!!GLES" } }
 }
}
}
