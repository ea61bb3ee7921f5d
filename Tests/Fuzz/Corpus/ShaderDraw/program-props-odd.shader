Shader "P" {
Properties { _R ("r", Range(1e39, -1e39)) = 3e38 _C ("c", Color) = (1e39, -1e39, nan, 1) _V ("v", Vector) = (1,2) _T ("t", 2D) = "bump" { TexGen SphereMap LightmapMode } _K ("k", Cube) = "" {} _3 ("3", 3D) = "gray" {} _A ("a", Any) = "" {} _Rect ("rc", Rect) = "" {} }
SubShader { Tags { "Queue"="Transparent+2147483647" "RenderType"="" }
 Pass { Offset 1e39, -1e39 ColorMask RGBAX Stencil { Ref 2147483648 ReadMask -1 WriteMask 256 Comp Never Pass IncrWrap } Fog { Mode Exp Density 1e39 Color (1,1,1,1) Range 1e39, -1e39 }
  Material { Diffuse [_C] Shininess [_R] } Lighting On SeparateSpecular On ColorMaterial AmbientAndDiffuse AlphaTest Greater [_R] Blend SrcAlpha OneMinusSrcAlpha, One Zero BlendOp RevSub, Max
  SetTexture [_T] { constantColor (1e39,0,0,1) matrix [_Mat] combine texture * previous quad, texture lerp(previous) constant Double }
  SetTexture [_K] { combine previous dot3 texture, one - previous alpha }
  SetTexture [_3] { combine texture +- previous, previous }
 }
 UsePass "P/" UsePass "" UsePass "Nope/NOPE"
 GrabPass { "_Grab" } GrabPass { }
}
Fallback "P"
Dependency "X" = "P"
}
