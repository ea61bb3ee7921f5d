Shader "E" {
Properties {  }
SubShader {
Pass { Blend Off Blend One Blend One One, One Blend Zero Zero, Zero Zero, Zero BlendOp Bogus BlendOp Add, Sub, Max ColorMask 0 ColorMask RGBAX ColorMask 99 }
}
}
