Shader "E" {
Properties {  }
SubShader {
Pass { Program "xx" { SubProgram "gles " { "!!GLES" } } Program "" { } Program "fp" { SubProgram "" { "" } SubProgram "gles " { } SubProgram "gles " { "!!GLES" "!!GLES" } } }
}
}
