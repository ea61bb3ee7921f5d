Shader "E" {
Properties {  }
SubShader {
Pass { AlphaTest Greater [_Cutoff] AlphaTest Bogus 0.5 AlphaTest Off AlphaTest Always 1e39 ZTest Bogus ZWrite Maybe Cull Sideways }
}
}
