// The precompiled header of the test executables: GoogleTest, which every
// test file includes and which is the larger half of their parse time, and
// the stable headers of the libraries.
#pragma once
#include "stable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
