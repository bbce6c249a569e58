#pragma once
// The messages subsystem in one include: the catalogue's texts
// (messages/msgtext.h) and every message window. A file that needs only a
// text includes messages/msgtext.h.
#include "messages/msgtext.h"

#include "messages/msgbox.h"
#include "messages/prompt.h"
#include "messages/inputbox.h"
#include "messages/progress.h"
#include "messages/result.h"
