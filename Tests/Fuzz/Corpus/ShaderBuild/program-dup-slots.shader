Shader "F" {
Properties { _F ("f", Float) = 1 _T ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Program "vp" {
   SubProgram "gles " {
    Float 0 [_F] Float 0 [_F] Float 0 [_F] ScalarInt 0 [_F] ScalarBool 0 [_F] VectorBool 0 [_F] 4
    "!!GLES\nvoid main() {}" }
   SubProgram "gles3 " {
    Float 0 [_F] Float 0 [_F] Float 0 [_F] ScalarInt 0 [_F] ScalarBool 0 [_F] VectorBool 0 [_F] 4
    "!!GLES3\nvoid main() {}" }
  }
  Program "fp" { SubProgram "gles " { "!!GLES" } }
 }
}
}
