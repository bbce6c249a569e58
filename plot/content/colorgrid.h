#pragma once
// The colour grid of a model picture and the filled polygons of a surface
// or polar pass.

namespace plot::content {

// The loop bounds of the colour grid of window index for the plot mode.
void gridgeometry(int &index);
// The stored colour grid of window index's model picture into its picture.
void drawcolorgrid(int &index);
// The filled polygons of a surface or polar pass after its last curve.
void fillsurface(int &index, int recordingflag);
// The device context of the picture of plot window curgraph.
void getwindc();

} // namespace plot::content
