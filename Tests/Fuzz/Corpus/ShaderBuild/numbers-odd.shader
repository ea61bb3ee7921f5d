Shader "E" {
Properties {  }
SubShader {
Pass { Stencil { Ref 0x10 } Offset 1e, .e5 LOD 1.5 }
}
}
