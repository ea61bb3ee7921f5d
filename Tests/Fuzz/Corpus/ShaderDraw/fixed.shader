Shader "Fixed" {
  SubShader {
    Pass {
      Material { Diffuse [_Color] Ambient (1, 1, 1, 1) Shininess .5 }
      Lighting On SeparateSpecular Off
      ColorMaterial AmbientAndDiffuse
      Fog { Mode Exp2 Density 0.01 Color (0,0,0,0) }
      Stencil { Ref 2 Comp Always Pass Replace ZFail Keep }
      SetTexture [_MainTex] { constantColor [_Color] combine texture * primary DOUBLE, texture alpha }
      SetTexture [_Cube] { TexGen CubeReflect combine previous alpha lerp(texture) constant }
      BindChannels { Bind "Vertex", vertex Bind "texcoord", TEXCOORD0 Bind "Color", ATTR15 }
    }
  }
}
