#pragma once
// The results record of the regression by classes.
namespace stats::regression {

// clsresbuf filled, with the three Fisher values from the table, 3.84 or typed.
void clsresults();

} // namespace stats::regression
