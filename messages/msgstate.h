#pragma once
// msg: the messages subsystem's state, "messages" (messages).
// Shared state of the message box, the prompt window, the input box and the
// progress display. One instance, messages::msg; a test resets it with
// messages::msg = {}. The operation flags (cancel flag, input-box-closed
// flag, operation counter) belong to the error convention's ops.
#include <QString>

#include <array>
#include <cstdint>

namespace messages {

struct MessagesState {
    // Message box: the product title of the last box (the footer of printed
    // pages reads it), the style letters and the language code of the last call.
    QString prodtitle;
    std::array<std::int16_t, 5> boxstyle{};
    std::int16_t langcode = 0;

    // The question protocol of the prompt window.
    QString prompt;
    QString prefill;
    QString defanswer;
    QString needanswer;
    QString richpane;
    QString answer;
    QString askagain;
    QString hideprint;
    QString hidecancel;
    QString hideclose;
    QString hideanswer;
    QString quietclose;
    QString printlist;
    QString lastreply;
    QString listkind;
    long listfrom = 0;

    // Progress display.
    QString noprogri;
    QString progshown;
    QString noprogwin;
    // "o" when the last input box was left by its Cancel button.
    QString boxcancelled;
    long progtotal = 0;
    QString stagetext;
    std::int16_t progcurve = 0;

    // Geometry memory of the prompt window.
    float f3top = 0;
    float f3left = 0;
    float f3width = 0;
    std::array<float, 6> f3btnwidth{};
    std::array<long, 8> f3geom{};
    float f3lines = 0;
    // The window's size as last recorded by the sizing (getformsize 3).
    float f3formwidth = 0;
    float f3formheight = 0;
    float f3prevlines = 0;

    // The input box: 1 prompt, 2 title, 3 default in and reply out, 4 left,
    // 5 top (index 0 unused).
    std::array<QString, 6> boxvals;
};

inline MessagesState msg;

// The user switched the progress display off (noprogri "o").
inline bool progressoff() { return msg.noprogri == u"o"; }
// The user chose with the progress box's check, either way ("o" or "n").
inline bool progresschosen() { return msg.noprogri == u"o" || msg.noprogri == u"n"; }
// The progress window could not be shown and stays away for the run.
inline bool noprogresswindow() { return msg.noprogwin == u"o"; }

// Resets the state of the messages subsystem: msg, the operation state ops
// (messages/errors.h), the result font resfont (messages/result.h) and the
// values its plain hooks keep (messages/links.h), as a test starts.
void resetstate();

} // namespace messages
