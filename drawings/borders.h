#pragma once
// Borders: the lines drawn beside some main lines of a bellows pattern at a
// given distance, with a geometry fixed per model ("develop", "compact",
// "overlap") on the line numbers the bellows writers give.
namespace drawings {

// Writes border 1 and 2 of line n into dwg.border1tab and dwg.border2tab at
// the distance w, as the model of the last lines header read asks; count is
// the number of lines. 1 when the call ran through (also when the model or
// the line calls for no border), 0 after a run-time error, shown in the
// critical box titled message 98.
int calcborders(int n, float w, int count);

} // namespace drawings
