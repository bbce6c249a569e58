#pragma once
// The data sets subsystem: the ".xy" data set and its statistics variants,
// their records and where those records lie in the files.
#include "dataset/layout.h"
#include "dataset/records.h"
