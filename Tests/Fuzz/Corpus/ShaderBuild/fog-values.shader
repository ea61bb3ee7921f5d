Shader "E" {
Properties {  }
SubShader {
Pass { Fog { Mode Bogus Density -1 Range 2, 1 Color (1,2) } Fog { } Fog { Mode Off } }
}
}
