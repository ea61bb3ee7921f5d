Shader "E" {
Properties {  }
SubShader {
Tags { "Queue" = "Transparent+99999999999" "RenderType" = "" "" = "" "IgnoreProjector" } Pass { Tags { "Queue" = "Geometry-5000" } }
}
}
