Shader "E" {
Properties {  }
SubShader {
GrabPass { } GrabPass { "" } GrabPass { Name "" "_T" "_U" } GrabPass { Tags { "LightMode" = "Always" } } Pass { }
}
}
