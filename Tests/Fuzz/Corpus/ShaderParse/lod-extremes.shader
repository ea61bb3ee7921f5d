Shader "E" {
Properties {  }
SubShader {
LOD -1 Pass { LOD 99999999999 }
}
}
Fallback "X", -5
