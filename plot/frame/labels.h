#pragma once
// The texts of the graduation labels and where they are printed.
#include <QString>

#include <cstdint>
#include <optional>

namespace plot::frame {

// --- graduation label texts -------------------------------------------------------------
// The numeric label of a significant-figures code for the axis letter "x" or
// "y" and a magnitude; nothing for a code that has no label.
std::optional<QString> labeltext(int code, char axis, double magnitude);
void ygradlabel(int window, int code, int windowflag, int recordingflag);
void ylabel(int window);
void ylabelp(int recordingflag);
void xlabel(int window, int code, int labelnumber, float textrow);
void xlabelp(int code, int labelnumber, int recordingflag);
std::int16_t countdigits(std::int16_t code);
std::int16_t figcount(std::int16_t code);
void setxexponent(double value);
std::int16_t pointlimit();

} // namespace plot::frame
