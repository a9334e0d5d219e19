// Picture composition: one 16-colour picture drawn over another with one colour number
// transparent, and the resolution of a cell's layered PictureRef into one picture.
#pragma once

#include <cstddef>  // picture.h uses size_t
#include <cstdint>

#include "screen/palette.h"
#include "screen/picture.h"
#include "screen/picture_lists.h"
#include "screen/screen.h"

namespace velmora {

// `over` composed onto `under`: every pixel of `over` whose colour number is `mask` lets
// `under` through, every other pixel of `over` replaces it. Both pictures are anchored at
// their top-left corners. The result is as wide as the wider of the two and as tall as the
// taller; where neither picture covers a pixel it holds `mask` (transparent again if the
// result is composed or drawn masked). Pictures of one list always have one size, so in the
// game the result has the size of both. A pure function of its inputs.
Picture Overlay(const Picture& under, const Picture& over, uint8_t mask = kMaskColour);

// A PicList::Solid layer: a 32 x 32 square of colour number `colour`.
Picture SolidPicture(int colour);

// The picture a ref stands for: its layers, bottom to top, each composed over the ones below
// with dark blue transparent (a Solid layer is a 32 x 32 square of its colour). Layers that
// name no existing picture are left out; nullptr when no layer names one (and for the empty
// ref). A one-layer ref gives the list's own picture; composed pictures are memoised by ref
// (and lists), so a ground-and-sprite pair is composed once and the pointer stays valid for
// the rest of the run. The memo assumes a picture, once resolved, is never changed in place
// (the lists only grow); ForgetComposedPictures() empties it for code that rebuilds lists.
const Picture* Resolve(const PictureLists& lists, const PictureRef& ref);
void ForgetComposedPictures();
// How many compositions Resolve has made since the start (or since the memo was emptied).
uint64_t CompositionsMade();

// True for the pictures drawn with dark blue transparent on screen: the menu arrow and the
// selection frame (PicList::Arrow), the blank Image1 and the window icon. Map cells, portraits
// and the logo show their (composed) pictures whole: the ground is already underneath.
bool DrawnMasked(const PictureRef& ref);

}  // namespace velmora
