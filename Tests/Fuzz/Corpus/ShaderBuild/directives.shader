Shader "D" {
/* outer /* inner */ still 
 comment */
#LINE 120
#warning careful
// line comment
#error stop
SubShader { UsePass "Other/BASE" GrabPass { Name "g" "_Grab" } }
}
