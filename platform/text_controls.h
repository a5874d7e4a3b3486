// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "control_kit.h"
#include "twips.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <memory>
#include <optional>

// The text family: the text box, the label and the list box. Each keeps its geometry in twips and offers
// the properties the screens' procedures use under their own names; events are Qt signals named after them.
namespace platform {

class TextBeside;

// A one-line text box. KeyDown reports the virtual-key code (13 for Enter, from either Enter key). A
// change of its width or text repaints only the part it changes: a score bar changes at every tick of a
// race, and a long one repainted from end to end each time made a tick's cost grow with the screen.
class TextBox : public QLineEdit, public TwipsGeometry {
    Q_OBJECT
public:
    TextBox(QWidget* container, double left, double top, double width, double height);
    ~TextBox() override;
    TextBox(const TextBox&) = delete;
    TextBox& operator=(const TextBox&) = delete;

    QString Text() const { return text(); }
    void setText(const QString& text);
    QColor BackColor() const { return back_; }
    void setBackColor(const QColor& color);
    void setForeColor(const QColor& color);
    // The text in a colour that reads on whatever back colour the box is given: its own text colour where
    // that reads at 4.5 : 1, else black or white (contrast.h).
    void setTextFollowsBack(bool follows);
    void setRightAligned(bool right);
    // Flat with a one-pixel border, instead of the sunken 3-D edge.
    void setFlatBorder(bool flat);
    void setTabStop(bool stop);
    // Shows only what the program writes (a score bar, a read-out): no typing, no paste by keys, menu or
    // the middle button, no drop, no selection. A click still gives it the focus, which raises GotFocus.
    void setDisplayOnly();
    // A box too narrow for its text (a short score bar) shows no part of it inside, where the line edit
    // would cut it on the left, but the whole text beside itself: in a tag of the box's look and height
    // just wide enough for it, `offset` twips right of the box's right edge. The tag follows the box's
    // text, place, colours and visibility. Off until asked for; without it a display-only box in a
    // solid colour shows a text too long for it in a smaller size instead (a read-out).
    void showTextBesideWhenCut(double offset);
    // Whether the whole text fits inside the box as the line edit lays it out.
    bool textFits() const;
    // The tag beside the box; null when the box never shows one, hidden while the text fits.
    QWidget* textBeside() const;
    void setVisible(bool visible) override;

signals:
    void KeyDown(int keyCode, int shift);
    void GotFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void geometryChanged() override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class TextBeside;
    // The text as the line edit lays it out.
    struct LaidOut;
    const LaidOut& laidOut() const;
    // What the style's frame and the text margins leave: where the line edit lays out and clips its text.
    QMargins textRoom() const;
    // How far in from the box's left and right edges the line edit lays out a text that fits.
    QMargins textInsets() const;
    int textWidth() const;
    bool fitsIn(int boxWidth) const;
    // Where the line edit draws a text of that width that fits a box of that width.
    QRect textRect(int boxWidth, int width) const;
    // Draw the text as the line edit draws one that fits a box of that place and alignment, or smaller
    // when it does not fit the box; both leave the painter clipped to where the text goes.
    void drawText(QPainter& p, QRect box, Qt::Alignment alignment) const;
    void drawTextShrunk(QPainter& p) const;
    void repaintChange(int oldWidth, int oldTextWidth, bool oldFits);
    void updateOpacity();
    void placeBeside();

    void followBack();

    QColor back_;
    QColor ownText_;
    bool textFollowsBack_ = false;
    bool flatBorder_ = false;
    bool displayOnly_ = false;
    double besideOffset_ = 0;
    QPointer<TextBeside> beside_;
    // Measured once per text, font and style: a score bar asks at every tick of a race.
    mutable std::unique_ptr<LaidOut> laidOut_;
    mutable std::optional<QMargins> room_;
    mutable int roomHeight_ = 0;
};

// A label; transparent (the surface behind shows through) or opaque in its back colour.
class Label : public QLabel, public TwipsGeometry {
    Q_OBJECT
public:
    Label(QWidget* container, double left, double top, double width, double height, const QString& caption);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    void setForeColor(const QColor& color);
    void setBackColor(const QColor& color); // makes the label opaque
    void setTransparent();

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A single-selection list of texts in the order they were added. Click comes whenever the selected
// entry changes, by mouse or keyboard.
class ListBox : public QListWidget, public TwipsGeometry {
    Q_OBJECT
public:
    ListBox(QWidget* container, double left, double top, double width, double height);

    void Clear();
    void AddItem(const QString& text);
    int ListIndex() const;
    QString List(int index) const; // fails outside 0 to ListCount - 1
    int ListCount() const { return count(); }

signals:
    void Click();
};

} // namespace platform
