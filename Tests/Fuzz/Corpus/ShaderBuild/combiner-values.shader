Shader "E" {
Properties {  }
SubShader {
Pass { SetTexture [_A] { combine texture * previous QUAD, texture + constant DOUBLE combine bogus combine texture lerp(previous) previous alpha, one - texture combine } SetTexture [_B] { Matrix [_M] } SetTexture [_C] { } }
}
}
