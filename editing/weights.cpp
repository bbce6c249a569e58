// The weight editor: the weight record of one point, found in member 7 by
// the point's curve and abscissa, its abscissa and weight changed and the
// record rewritten in place.
#include "editing/weights.h"

#include "editing/names.h"
#include "editing/state.h"
#include "editing/points.h"
#include "shell/utils.h"
#include "editing/ask.h"
#include "editing/pointsteps.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/msgtext.h"
#include "surfaces/surfaces.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"

namespace editing {

namespace {

using pointsteps::Outcome;

enum class Next { Listing, Choice, Abscissa, Weight, Update, Leave };

Next from(Outcome outcome, Next done)
{
    return pointsteps::after(outcome, done);
}

class WeightEditor : public pointsteps::StepEditor<WeightEditor, Next> {
    friend StepEditor;

    Next perform(Next step)
    {
        switch (step) {
        case Next::Choice: return choice();
        case Next::Abscissa: return abscissa();
        case Next::Weight: return weight();
        case Next::Update: return update();
        case Next::Listing:
        case Next::Leave: break;
        }
        return Next::Leave;
    }

    Next choice()
    {
        // The record of an earlier point is never the one written for this
        // point: only a record found for it is.
        r_ = 0;
        if (pointsteps::choosepoint(limit_, k_) == Outcome::Leave)
            return Next::Leave;
        const std::int16_t curve = locateweight(k_, ed.editxday);
        std::int32_t found = 0;
        std::int32_t errors = 0;
        dataset::findweight(1, curve, runtime::CSng(ds.pointbuf.x), found, errors);
        if (found < 1) {
            const QString text = msgtext(1121) + QStringLiteral(" ; ") + msgtext(101);
            if (question(text, ui::vbYesNo + ui::vbInformation, QStringLiteral("information")) == ui::vbYes)
                return Next::Choice;
            messages::markcancelled();
            messages::abortop();
            return Next::Leave;
        }
        r_ = found;
        pointsteps::printabscissa(k_);
        return Next::Abscissa;
    }

    Next abscissa()
    {
        double value = 0;
        bool date = false;
        const Outcome outcome = pointsteps::askabscissa([] { showweightvalues(ed.editxday); }, value, date);
        if (outcome == Outcome::Done)
            ds.weightbuf.x = runtime::CSng(value);
        return from(outcome, Next::Weight);
    }

    // The console cleared and the chosen point located again, with its
    // weight values shown, before its weight and before its update.
    void relocate() const
    {
        surfaces::drz_cls(11, 0);
        locateweight(k_, ed.editxday);
    }

    Next weight()
    {
        relocate();
        const std::int32_t k = k_;
        double typed = 0;
        const Outcome outcome = pointsteps::askvalue(
            [k] { say(msgtext(1119) + u' ' + CStr(int(k)) + QStringLiteral(" = ") + CStr(ds.weightbuf.weight)); },
            typed, true);
        if (outcome == Outcome::Done)
            ds.weightbuf.weight = runtime::CSng(typed);
        return from(outcome, Next::Update);
    }

    Next update()
    {
        relocate();
        const std::int32_t r = r_;
        return from(pointsteps::update([r] {
                        files::Put(7, r, dataset::encode(ds.weightbuf));
                        dataset::setdirty(7, -1);
                    }),
                    Next::Leave);
    }

    std::int32_t r_ = 0;
};

} // namespace

void editweight()
{
    WeightEditor editor;
    editor.run();
}

std::int16_t locateweight(std::int32_t k, std::int32_t day)
{
    if (!pointsteps::locatecurve(k))
        return std::int16_t(ds.ncurves + 1);
    showweightvalues(day);
    return ed.curcurve;
}

} // namespace editing
