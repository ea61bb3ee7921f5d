Shader "E" {
Properties {  }
SubShader {
Pass { Offset nan, inf Offset 1e39, -1e39 Offset 1 Offset , }
}
}
