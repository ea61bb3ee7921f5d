Shader "E" {
Properties {  }
SubShader {
Pass { Stencil { Ref -1 CompFront Less CompBack Greater PassBack Invert FailFront Zero ZFailBack Keep } }
}
}
