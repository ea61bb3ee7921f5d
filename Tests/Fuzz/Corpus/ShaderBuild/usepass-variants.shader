Shader "E" {
Properties {  }
SubShader {
UsePass "" UsePass "A/" UsePass "/B" UsePass "A/B/C" Pass { }
}
}
