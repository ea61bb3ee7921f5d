Shader "Structure" {
Category {
 Tags { Queue = Transparent } ZWrite Off Blend One One, Zero One BlendOp Add, Max
 BindChannels { Bind "vertex", vertex Bind "color", color Bind "normal", texcoord1 }
 SubShader { LOD 100 UsePass "Other/BASE" GrabPass { Name "g" "_Grab" Tags { "A" = "B" } }
  Pass { Stencil { Ref 1 Comp Equal PassFront IncrWrap } Fog { Mode Linear Range 1, 2 }
   Material { Diffuse [_Color] Shininess 0.5 } Lighting On ColorMaterial Emission
   SetTexture [_A] { constantColor (1,0,0,1) combine texture * constant + previous, one - texture quad } } }
 Category { SubShader { Pass { Program "xp" { } Program "vp" { } Program "vp" { } } } }
}
Dependency "Base" = "Other" CustomEditor "Ed" Fallback Off
}
