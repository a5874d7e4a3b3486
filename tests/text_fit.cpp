// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "text_fit.h"

#include "platform/buttons.h"
#include "platform/containers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace testing {

namespace {

// What a control shows for a text with mnemonics: "&Yes" as "Yes", "R&&D" as "R&D".
QString withoutMnemonics(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

int widestLine(const QString& text, const QWidget* widget) {
    const QFontMetricsF metrics(widget->font(), widget);
    qreal widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return static_cast<int>(std::ceil(widest));
}

// The narrowest room a word-wrapped text needs: its widest word.
int widestWord(const QString& text, const QWidget* widget) {
    const QFontMetricsF metrics(widget->font(), widget);
    static const QRegularExpression space(QStringLiteral("\\s+"));
    qreal widest = 0;
    for (const QString& word : text.split(space, Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return static_cast<int>(std::ceil(widest));
}

// Where a label lays out its text, as QLabel does: its contents less its margin, and less its indent on
// the side it is aligned to (half an 'x' when it has a frame and no indent of its own).
QRect labelRoom(const QLabel* label) {
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(u'x') / 2;
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

std::optional<TextMisfit> labelMisfit(const QLabel* label) {
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return std::nullopt;
    const QRect room = labelRoom(label);
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        const QString shown = document.toPlainText();
        const int ideal = static_cast<int>(std::ceil(document.idealWidth()));
        if (!label->wordWrap())
            return ideal <= room.width() ? std::nullopt
                                         : std::optional<TextMisfit>({{}, shown, ideal, room.width()});
        document.setTextWidth(room.width());
        if (std::ceil(document.idealWidth()) <= room.width() &&
            std::ceil(document.size().height()) <= room.height())
            return std::nullopt;
        return TextMisfit{{}, shown, static_cast<int>(std::ceil(document.idealWidth())), room.width()};
    }
    const QString shown = label->buddy() ? withoutMnemonics(label->text()) : label->text();
    if (!label->wordWrap()) {
        const int width = widestLine(shown, label);
        return width <= room.width() ? std::nullopt
                                     : std::optional<TextMisfit>({{}, shown, width, room.width()});
    }
    // Wrapped: no word may be cut, and the lines must not run past the bottom. Their height does not
    // depend on where they stand up and down, and centred in a box INT_MAX high they would stand half a
    // pixel off the grid, a pixel taller when rounded out: they are laid from the top.
    const int word = widestWord(shown, label);
    const Qt::Alignment across = (label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    const QRect wrapped =
        label->fontMetrics().boundingRect(QRect(room.left(), room.top(), room.width(), INT_MAX),
                                          static_cast<int>(across) | Qt::TextWordWrap, shown);
    if (word <= room.width() && wrapped.height() <= room.height())
        return std::nullopt;
    return TextMisfit{{}, shown, std::max(word, wrapped.width()), room.width()};
}

QStyleOptionButton buttonOption(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

int buttonRoom(const QAbstractButton* button) {
    if (const auto* command = qobject_cast<const platform::CommandButton*>(button)) {
        // Its caption stands inside the bevel, 3 pixels in each side; an emblem takes its side and a gap
        // before the caption (CommandButton::drawCaption).
        int room = command->width() - 6;
        if (!command->Emblem().isNull()) {
            const int side = std::max(8, command->height() - 6);
            room -= side + std::max(2, side / 5);
        }
        return room;
    }
    const QStyleOptionButton option = buttonOption(button);
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    if (qobject_cast<const QCheckBox*>(button))
        return button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width() - icon;
    if (qobject_cast<const QRadioButton*>(button))
        return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width() -
               icon;
    if (qobject_cast<const QPushButton*>(button))
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width() - icon;
    return button->contentsRect().width() - icon;
}

std::optional<TextMisfit> buttonMisfit(const QAbstractButton* button) {
    if (button->text().isEmpty())
        return std::nullopt;
    // The program's command button draws its caption as it is; Qt's buttons show mnemonics.
    const QString shown = qobject_cast<const platform::CommandButton*>(button)
                              ? button->text()
                              : withoutMnemonics(button->text());
    const int width = widestLine(shown, button);
    const int room = buttonRoom(button);
    return width <= room ? std::nullopt : std::optional<TextMisfit>({{}, shown, width, room});
}

std::optional<TextMisfit> frameMisfit(const QGroupBox* frame) {
    if (frame->title().isEmpty())
        return std::nullopt;
    const QString shown =
        qobject_cast<const platform::Frame*>(frame) ? frame->title() : withoutMnemonics(frame->title());
    const int width = widestLine(shown, frame);
    // platform::Frame draws its caption from 6 pixels in, 4 pixels wider than the text, inside its
    // 2-pixel etched edge; Qt's group box leaves about as much.
    const int room = frame->width() - 12;
    return width <= room ? std::nullopt : std::optional<TextMisfit>({{}, shown, width, room});
}

std::optional<TextMisfit> misfit(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return labelMisfit(label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return buttonMisfit(button);
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frameMisfit(frame);
    return std::nullopt;
}

QString path(const QWidget* widget, const QWidget* root) {
    QStringList names;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
        if (w == root)
            break;
    }
    return names.join(u'/');
}

} // namespace

QList<TextMisfit> textMisfits(const QWidget* root) {
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>())
        widgets << child;
    QList<TextMisfit> misfits;
    for (const QWidget* widget : widgets)
        if (std::optional<TextMisfit> found = misfit(widget)) {
            found->control = path(widget, root);
            misfits << *found;
        }
    return misfits;
}

QString describe(const QList<TextMisfit>& misfits) {
    QStringList lines;
    for (const TextMisfit& m : misfits)
        lines << QStringLiteral("%1 \"%2\": %3 px in %4 px")
                     .arg(m.control, m.text)
                     .arg(m.textWidth)
                     .arg(m.room);
    return lines.join(u'\n');
}

} // namespace testing
