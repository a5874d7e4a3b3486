// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The measure the screens' tests take of their texts (text_fit.h): each kind of control, a text that just
// fits its room and one a pixel too wide, and what the measure reports.
#include "platform/buttons.h"
#include "platform/containers.h"
#include "platform/fonts.h"
#include "platform/text_controls.h"
#include "support.h"
#include "text_fit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>

using testing::TextMisfit;
using testing::textMisfits;
using testing::u;

namespace {

constexpr double twips = 15; // a logical pixel

int widthOf(const QString& text, const QFont& font, const QWidget* on) {
    return static_cast<int>(std::ceil(QFontMetricsF(font, on).horizontalAdvance(text)));
}

QStringList names(const QList<TextMisfit>& misfits) {
    QStringList list;
    for (const TextMisfit& m : misfits)
        list << m.control.section(u'/', -1);
    return list;
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    // `slack` pixels of room beyond the text: 0 fits exactly, -1 is one pixel short.
    void aTextFitsUpToTheLastPixel_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("slack");
        QTest::addColumn<bool>("fits");
        for (const char* kind :
             {"label", "two lines", "command button", "emblem", "check box", "frame", "push button"}) {
            QTest::addRow("%s: exactly", kind) << QString::fromLatin1(kind) << 0 << true;
            QTest::addRow("%s: a pixel short", kind) << QString::fromLatin1(kind) << -1 << false;
        }
    }
    void aTextFitsUpToTheLastPixel() {
        QFETCH(QString, kind);
        QFETCH(int, slack);
        QFETCH(bool, fits);
        QWidget window;
        window.setObjectName(u("window"));
        const QFont font = platform::font(platform::Face::Gulim, 12, true);
        const QString text = u("Running speed");
        const int width = widthOf(text, font, &window);
        QWidget* control = nullptr;
        if (kind == u("label") || kind == u("two lines")) {
            // A label lays out in all of its width; of two lines the wider counts.
            auto* label = new platform::Label(&window, 0, 0, (width + slack) * twips, 600,
                                              kind == u("label") ? text : u("Speed\n") + text);
            label->setFont(font);
            control = label;
        } else if (kind == u("command button") || kind == u("emblem")) {
            // Inside the bevel: 3 pixels each side; an emblem of a 30-pixel button is 24 pixels and a gap
            // of 4.
            const int beside = kind == u("emblem") ? 24 + 4 : 0;
            auto* button =
                new platform::CommandButton(&window, 0, 0, (width + 6 + beside + slack) * twips, 450);
            button->setCaption(text);
            button->setFont(font);
            if (beside) {
                QImage emblem(8, 8, QImage::Format_ARGB32);
                emblem.fill(Qt::red);
                button->setEmblem(emblem);
            }
            control = button;
        } else if (kind == u("check box")) {
            auto* box = new platform::CheckBox(&window, 0, 0, 3000, 285, text);
            box->setFont(font);
            // What the tick square and its spacing take, as the style says.
            QStyleOptionButton option;
            option.initFrom(box);
            const int square =
                box->width() -
                box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
            box->setWidth((width + square + slack) * twips);
            control = box;
        } else if (kind == u("frame")) {
            auto* frame = new platform::Frame(&window, 0, 0, (width + 12 + slack) * twips, 1500, text,
                                              platform::Frame::Border::Etched);
            frame->setFont(font);
            control = frame;
        } else {
            // Qt's own button shows "&Running speed" without the '&'.
            auto* button = new QPushButton(u("&") + text, &window);
            button->setFont(font);
            button->resize(400, 30);
            QStyleOptionButton option;
            option.initFrom(button);
            const int around =
                400 - button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            button->resize(width + around + slack, 30);
            control = button;
        }
        control->setObjectName(u("control"));
        const QList<TextMisfit> misfits = textMisfits(&window);
        QCOMPARE(misfits.isEmpty(), fits);
        if (!fits) {
            QCOMPARE(misfits.size(), 1);
            QCOMPARE(misfits[0].control, u("window/control"));
            QCOMPARE(misfits[0].text.section(u'\n', -1), text);
            QCOMPARE(misfits[0].textWidth, width);
            QCOMPARE(misfits[0].room, width - 1);
        }
    }

    // A word-wrapped label holds its lines to the last pixel of its height, wherever they stand in it: lines
    // centred up and down are no taller than lines at the top, whether their height is even or odd.
    void aWrappedLabelHoldsItsLinesToTheLastPixel_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("slack");
        QTest::addColumn<bool>("fits");
        const QList<std::pair<const char*, Qt::AlignmentFlag>> places = {
            {"top", Qt::AlignTop}, {"centred", Qt::AlignVCenter}, {"bottom", Qt::AlignBottom}};
        for (int lines = 1; lines <= 3; ++lines)
            for (const auto& [place, alignment] : places) {
                QTest::addRow("%d lines %s: exactly", lines, place)
                    << lines << static_cast<int>(alignment) << 0 << true;
                QTest::addRow("%d lines %s: a pixel short", lines, place)
                    << lines << static_cast<int>(alignment) << -1 << false;
            }
    }
    void aWrappedLabelHoldsItsLinesToTheLastPixel() {
        QFETCH(int, lines);
        QFETCH(int, alignment);
        QFETCH(int, slack);
        QFETCH(bool, fits);
        QWidget window;
        const QString line = u("Running speed");
        auto* label = new QLabel(QStringList(lines, line).join(u' '), &window);
        label->setFont(platform::font(platform::Face::Gulim, 12, true));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft |
                            Qt::Alignment::fromInt(static_cast<Qt::Alignment::Int>(alignment)));
        // Room for one "Running speed" a line.
        const int width = widthOf(line, label->font(), label) + 4;
        const QRect text = label->fontMetrics().boundingRect(QRect(0, 0, width, 10000),
                                                             Qt::AlignLeft | Qt::TextWordWrap, label->text());
        QVERIFY(text.height() >= lines * label->fontMetrics().height());
        label->resize(width, text.height() + slack);
        QCOMPARE(textMisfits(&window).isEmpty(), fits);
    }

    // Hidden controls count (a dialog that opens later), nested ones are named by their path, data
    // controls (a text box) are left alone, and a word-wrapped label must hold its lines in its height.
    void theWholeTreeIsWalked() {
        QWidget window;
        window.setObjectName(u("window"));
        auto* frame = new platform::Frame(&window, 0, 0, 6000, 3000);
        frame->setObjectName(u("Frame1"));
        frame->hide();
        auto* hidden = new platform::Label(frame, 0, 0, 300, 300, u("A caption far too wide"));
        hidden->setObjectName(u("Label1"));
        auto* box = new platform::TextBox(frame, 0, 600, 300, 300);
        box->setText(u("A typed name far too wide"));
        box->setObjectName(u("Text1"));
        auto* wrapped = new platform::Label(&window, 0, 0, 1500, 225, u("one two three four five six seven"));
        wrapped->setWordWrap(true);
        wrapped->setObjectName(u("Label2"));
        auto* roomy = new platform::Label(&window, 0, 0, 1500, 2000, u("one two three four five six seven"));
        roomy->setWordWrap(true);
        roomy->setObjectName(u("Label3"));
        const QList<TextMisfit> misfits = textMisfits(&window);
        QCOMPARE(names(misfits), (QStringList{u("Label1"), u("Label2")}));
        QCOMPARE(misfits[0].control, u("window/Frame1/Label1"));
        QVERIFY2(
            testing::describe(misfits).startsWith(u("window/Frame1/Label1 \"A caption far too wide\": ")),
            qPrintable(testing::describe(misfits)));
    }
};

QTEST_MAIN(TextFitTest)
#include "test_text_fit.moc"
