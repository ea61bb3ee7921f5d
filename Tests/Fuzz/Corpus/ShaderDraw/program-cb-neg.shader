Shader "F" {
Properties { _F ("f", Float) = 1 _T ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Program "vp" {
   SubProgram "gles " {
    ConstBuffer "CB" -1 Vector 0 [_A] BindCB "CB" -1
    "!!GLES\nvoid main() {}" }
   SubProgram "gles3 " {
    ConstBuffer "CB" -1 Vector 0 [_A] BindCB "CB" -1
    "!!GLES3\nvoid main() {}" }
  }
  Program "fp" { SubProgram "gles " { "!!GLES" } }
 }
}
}
