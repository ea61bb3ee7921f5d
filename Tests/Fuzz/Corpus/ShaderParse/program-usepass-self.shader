Shader "Q" {
SubShader { Pass { Name "A" } Pass { Name "A" } }
SubShader { UsePass "Q/A" UsePass "Q/a" }
Fallback Off
}
