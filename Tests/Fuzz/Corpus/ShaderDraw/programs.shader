Shader "Programs" {
Properties { _F ("f", Float) = 1 _V ("v", Vector) = (1,2,3,4) }
SubShader {
 Pass {
  Name "Base"
  Program "vp" {
   SubProgram "gles " { Keywords { "A_ON" "B_ON" }
    Bind "vertex" Vertex Bind "texcoord" TexCoord0
    Float 0 [_F] VectorInt 1 [_I] 2 ScalarBool 2 [_B]
    ConstBuffer "CB" 20 Vector 3 [_InCB] Matrix 4 [_M] 3 BindCB "CB" 0 SetBuffer 1 [_Buf]
    SetTexture [_T] 2D
    "!!GLES
void main() {}" }
   SubProgram "d3d9" { "skipped" }
   SubProgram { "!!GLES3" }
  }
  Program "fp" { SubProgram "gles " { "!!GLES" } }
 }
}
}
