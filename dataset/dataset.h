#pragma once
// The data sets subsystem: the ".xy" data set and its statistics variants,
// their records and where those records lie in the files, the files by
// number, record access, opening, saving and regrouping, backup copies.
#include "dataset/backup.h"
#include "dataset/dates.h"
#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/layout.h"
#include "dataset/members.h"
#include "dataset/opening.h"
#include "dataset/pointblocks.h"
#include "dataset/recordaccess.h"
#include "dataset/records.h"
#include "dataset/saving.h"
#include "dataset/state.h"
