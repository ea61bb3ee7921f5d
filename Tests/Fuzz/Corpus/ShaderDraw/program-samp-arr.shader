Shader "G" {
Properties { _MainTex ("t", 2D) = "white" {} }
SubShader {
 Pass {
  Fog { Mode Linear }
  Program "vp" {
   SubProgram "gles " {
    "!!GLES
varying mediump vec2 uv;
#ifdef VERTEX
attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0; void main() { gl_Position = _glesVertex; uv = _glesMultiTexCoord0.xy; }
#endif
#ifdef FRAGMENT
uniform sampler2D _S[4]; uniform samplerCube _C; void main() { gl_FragColor = texture2D(_S[3], uv) + texture2D(_S[0], uv) + textureCube(_C, vec3(uv, 1.0)); }
#endif
"
   }
  }
  Program "fp" { SubProgram "gles " { "!!GLES" } }
 }
}
}
