// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once
// Whether every text a window shows fits the box its control gives it, in the control's own font: the
// designed forms place their controls in fixed boxes, and a text in another language must fit the box
// its Korean was measured for. A screen's test walks its window in each language and at each pixel ratio.

#include <QList>
#include <QString>

class QWidget;

namespace testing {

// A control whose text is wider than its room.
struct TextMisfit {
    QString control; // its object names from the window down, "main/Frame1/Frame2/Label8"
    QString text;    // the text as shown (a button's mnemonic '&' taken out)
    int textWidth;   // the widest line, in logical pixels, rounded up
    int room;        // the width the control lays its text out in
};

// The controls under `root` (and root itself), shown or hidden, whose text does not fit:
// - a label (QLabel, platform::Label): each line within its contents less its margin and indent; a
//   word-wrapped one, each word within that width and the wrapped lines within its height;
// - a button: platform::CommandButton within its bevel's inside (less its emblem, where it has one), a
//   check box or radio button within what its indicator leaves (the style's contents rectangle), a push
//   button within the style's contents less its icon, any other within its contents;
// - a captioned frame (QGroupBox, platform::Frame): its caption within the frame less 6 pixels each side,
//   where the frame draws it.
// Text boxes, lists and combo boxes hold data (names, numbers, what the operator typed), not the
// program's texts, and are not looked at.
QList<TextMisfit> textMisfits(const QWidget* root);

// One line per misfit, "main/Frame1/Frame2/Label8 "Running speed": 85 px in 73 px", for a failure message.
QString describe(const QList<TextMisfit>& misfits);

} // namespace testing
