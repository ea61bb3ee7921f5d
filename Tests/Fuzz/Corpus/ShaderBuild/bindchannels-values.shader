Shader "E" {
Properties {  }
SubShader {
Pass { BindChannels { Bind "vertex", bogus Bind "bogus", vertex Bind "normal", texcoord99 Bind "texcoord", ATTR99 Bind "color" } }
}
}
