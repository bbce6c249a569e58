#pragma once
// The logistic, bifurcation, vector, polynomial and Bernoulli sequences: the
// command routines, the term steps they are built on, and the questions
// they share, each family in the header of its own file.
#include "generated/bernoulli.h"
#include "generated/bifurcation.h"
#include "generated/logistic.h"
#include "generated/polyseries.h"
#include "generated/seqask.h"
#include "generated/vectors.h"
