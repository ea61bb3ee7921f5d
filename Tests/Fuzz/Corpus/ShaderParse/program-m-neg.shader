Shader "F" {
Properties { _F ("f", Float) = 1 _T ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Program "vp" {
   SubProgram "gles " {
    Matrix -1 [_M] -1
    "!!GLES\nvoid main() {}" }
   SubProgram "gles3 " {
    Matrix -1 [_M] -1
    "!!GLES3\nvoid main() {}" }
  }
  Program "fp" { SubProgram "gles " { "!!GLES" } }
 }
}
}
