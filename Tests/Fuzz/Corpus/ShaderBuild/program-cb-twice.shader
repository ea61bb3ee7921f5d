Shader "F" {
Properties { _F ("f", Float) = 1 _T ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Program "vp" {
   SubProgram "gles " {
    ConstBuffer "CB" 16 ConstBuffer "CB" 32 Vector 28 [_A] BindCB "CB" 0 BindCB "CB" 1 BindCB "DD" 2
    "!!GLES\nvoid main() {}" }
   SubProgram "gles3 " {
    ConstBuffer "CB" 16 ConstBuffer "CB" 32 Vector 28 [_A] BindCB "CB" 0 BindCB "CB" 1 BindCB "DD" 2
    "!!GLES3\nvoid main() {}" }
  }
  Program "fp" { SubProgram "gles " { "!!GLES" } }
 }
}
}
