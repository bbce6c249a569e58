#pragma once
// The editing of the two statistics variants inside the modification
// program: a deseasonalisation set (".tms": periodicity, number of periods,
// periodic values) and a linear-relation set (".lin": dimensions, criterion
// values, quantities of the pairs). Both run on the files the program
// opened (1 the main file, 2 the header member, 3 the value member) and
// regroup the set at their end when something was changed.

namespace editing {

// Where the modification program goes on after a statistics set.
enum class StatEnd {
    End,         // its end step
    FileChoice,  // its file selection
    Leave,       // at once (the operation was abandoned)
};

StatEnd editdeseas();
StatEnd editlinrel();

} // namespace editing
