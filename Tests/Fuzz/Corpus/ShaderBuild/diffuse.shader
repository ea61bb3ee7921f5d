Shader "Diffuse" {
Properties {
	_Color ("Main Color", Color) = (1,1,1,1)
	_MainTex ("Base (RGB)", 2D) = "white" {}
	[HideInInspector] _Cutoff ("Cutoff", Range(0,1)) = 0.5
}
SubShader {
	Tags { "RenderType"="Opaque" }
	LOD 200
	Pass {
		ZTest LEqual ZWrite On Cull Back
		Blend SrcAlpha OneMinusSrcAlpha
		ColorMask RGB
		Program "vp" {
			SubProgram "gles " {
				Bind "vertex" Vertex
				Vector 0 [_Color]
				Matrix 1 [_Object2World] 3
				SetTexture 0 [_MainTex] 2D 0
				"!!GLES
#ifdef VERTEX
void main() {}
#endif"
			}
		}
	}
}
Fallback "VertexLit", 100
}
