Shader "F" {
Properties { _F ("f", Float) = 1 _T ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Program "vp" {
   SubProgram "gles " {
    Bind "vertex" TexCoord99 Bind "texcoord" TexCoord-1 Bind "" Vertex Bind "normal" Normal Bind "normal" Normal
    "!!GLES\nvoid main() {}" }
   SubProgram "gles3 " {
    Bind "vertex" TexCoord99 Bind "texcoord" TexCoord-1 Bind "" Vertex Bind "normal" Normal Bind "normal" Normal
    "!!GLES3\nvoid main() {}" }
  }
  Program "fp" { SubProgram "gles " { "!!GLES" } }
 }
}
}
