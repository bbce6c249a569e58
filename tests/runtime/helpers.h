#pragma once
// Helpers of the runtime tests: the error number a call raised, and texts
// printed readably when an expectation fails.
#include "tests/common/testenv.h"

using testenv::errorOf;
