#pragma once
// The fixture of the line-drawing tests: the subsystem's state, the
// operation flags and the data set's counts start afresh; boxes are answered
// by the script, and every answer queued must be used.
#include "../common/scriptfixture.h"
#include "dataset/state.h"
#include "drawings/state.h"
#include "messages/errors.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "shell/state.h"

#include <QString>

#include <array>
#include <initializer_list>

namespace drawingtest {

class DrawingTest : public testenv::ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        drawings::dwg = {};
        messages::ops = {};
        dataset::ds = {};
    }
    void TearDown() override
    {
        files::Reset();
        ScriptTest::TearDown();
    }

    // Lines 1..n of the lines table, each as x1, y1, x2, y2; element 0 stays
    // all zero.
    static void setlines(std::initializer_list<std::array<double, 4>> lines)
    {
        auto &table = drawings::dwg.linetab;
        table.redim(0, int(lines.size()));
        int i = 1;
        for (const auto &line : lines) {
            table[i].x1 = line[0];
            table[i].y1 = line[1];
            table[i].x2 = line[2];
            table[i].y2 = line[3];
            ++i;
        }
    }

    // The boxes the script answered, oldest first.
    static const std::vector<ui::Script::Answered> &boxes() { return ui::Script::instance().answered(); }
    static QString msg(int n) { return messages::msgtext(n); }
};

} // namespace drawingtest
