// The brush shaders, registered with the engine under "Pinselo/...". Every one reads the brush tip
// ("_MainTex", first UV set) and the vertex colour; the painting ones also the tile texture ("_TileTex") and
// an optional mask ("_ClippingMask"), both in canvas UV (second UV set).
//   "Pinselo/Brush"         tip x tile x colour, alpha blended
//   "Pinselo/Brush Region"  the same, only where the region map ("_RegionTex", point sampled) has at the
//                           fragment's canvas UV exactly the 8-bit colour it has at the stroke origin (third UV
//                           set); also the tap fill's
//   "Pinselo/Eraser"        where the tip covers (alpha >= 0.5) the pixel becomes exactly the vertex colour
//   "Pinselo/Eraser Region" the same inside the origin's region
//   "Pinselo/Glow"          tip x colour added onto the paint
//   "Pinselo/Sticker"       the sticker image x colour, alpha blended
// On an opaque paint every one leaves alpha at 1 (alpha blending and adding keep it, the eraser writes the
// canvas's opaque background colour).
#pragma once

namespace Pinselo::Tools {

// Registers the shaders that are not registered yet.
void RegisterBrushShaders();

}  // namespace Pinselo::Tools
