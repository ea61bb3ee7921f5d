Shader "Pruned" {
Properties { _Color ("c", Color) = (1,0,0,1) _MainTex ("t", 2D) = "white" {} }
SubShader { Tags { "Queue" = "Geometry+1" } LOD 200
 Pass { Tags { "LightMode" = "ShadowCaster" } BlendOp LogicalCopy }
 Pass { Tags { "LightMode" = "VertexLMRGBM" } BlendOp LogicalAnd }
 Pass { Name "KEPT" Color [_Color] SetTexture [_MainTex] { combine texture * primary } }
 Pass { Tags { "LightMode" = "ShadowCollector" } BlendOp Min }
}
SubShader { Pass { BlendOp LogicalCopy } }
SubShader { UsePass "Pruned/KEPT" Pass { Blend SrcAlpha OneMinusSrcAlpha Color (0,1,0,1) } }
Fallback "Pruned"
}
