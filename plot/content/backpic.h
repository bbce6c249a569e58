#pragma once
// The background picture of a plot window and of its paper copy.
#include <QString>

#include <cstdint>

namespace plot::content {

// The background picture: chosen in the companion dialog or prepared from
// the model picture of the plot window curgraph.
void choosebackpic();
void readbmpsize(const QString &path);
void resetbltrect();
// Paints the background of plot window `window`, and on paper when printing.
void drawbackpic(int &window, int recordingflag);
void backwinrect(int n);
void paintbackwin(int n);
void copybackprn(int recordingflag);
void setbackrect(float &left, float &top, float &width, float &height);
void backpic();
// The mode-transformed copy of a memory context for the hardcopy.
void copystretch(std::int32_t source, std::int32_t destination);
void setpaperback(int recordingflag);
// After a plot command: deletes the temporary bitmap choosebackpic made.
void dropbackpictemp();

} // namespace plot::content
