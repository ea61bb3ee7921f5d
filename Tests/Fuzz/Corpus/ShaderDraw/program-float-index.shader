Shader "F" {
Properties { _F ("f", Float) = 1 _T ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Program "vp" {
   SubProgram "gles " {
    Float 1e40 [_F] Float 1.5 [_F] Float 0x10 [_F]
    "!!GLES\nvoid main() {}" }
   SubProgram "gles3 " {
    Float 1e40 [_F] Float 1.5 [_F] Float 0x10 [_F]
    "!!GLES3\nvoid main() {}" }
  }
  Program "fp" { SubProgram "gles " { "!!GLES" } }
 }
}
}
