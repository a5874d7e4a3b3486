// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "text_controls.h"

#include "contrast.h"

#include "failure.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>

namespace platform {

namespace {
// The line edit keeps its text this many pixels inside the room its style and text margins leave, and
// a text aligned to the top or bottom this many from the edge.
constexpr int lineEditMargin = 2;
constexpr int lineEditVerticalMargin = 1;
// Around a text's place, what a repaint of it takes in as well: the cursor and the glyphs' overhang.
constexpr int textSlack = 3;

// The one-pixel black border of a flat box, as four filled edges: a stroked rectangle costs far more,
// and a score bar's border is repainted at every tick of a race.
void drawFlatBorder(QPainter& p, QRect r) {
    const QColor black(0, 0, 0);
    p.fillRect(r.left(), r.top(), r.width(), 1, black);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, black);
    p.fillRect(r.left(), r.top(), 1, r.height(), black);
    p.fillRect(r.right(), r.top(), 1, r.height(), black);
}
} // namespace

// ---- TextBeside -------------------------------------------------------------------------------------

// The tag beside a box too narrow for its text: the whole text in the box's font, colours and border,
// drawn as the box draws a text that fits it. Part of its box, not a control of the screen: it takes
// neither the focus nor the mouse.
class TextBeside final : public QWidget {
public:
    explicit TextBeside(TextBox& box) : QWidget(box.parentWidget()), box_(box) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void showText(const QString& text, QRect geometry) {
        if (text != text_) {
            text_ = text;
            update();
        }
        setGeometry(geometry);
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), box_.palette().color(QPalette::Base));
        if (box_.flatBorder_)
            drawFlatBorder(p, rect());
        box_.drawText(p, rect(), Qt::AlignLeft | Qt::AlignVCenter);
    }

private:
    TextBox& box_;
    QString text_;
};

// ---- TextBox ----------------------------------------------------------------------------------------

// The text as the line edit lays it out: one line in the box's font, trailing spaces included.
struct TextBox::LaidOut {
    QString source; // the box's text it was laid out for
    QTextLayout layout;
    int width = 0;       // the natural width, rounded as the line edit rounds it
    int height = 0;      // the height the line edit centres: the text's, at least the font's
    int ascentShift = 0; // how far the line edit lifts the text: the layout's ascent over the font's
};

// Static contents: a box that grows or shrinks repaints only what changes (see repaintChange), not all of
// itself; a score bar changes its width at every tick of a race.
TextBox::TextBox(QWidget* container, double left, double top, double width, double height)
    : QLineEdit(container), TwipsGeometry(this, left, top, width, height),
      back_(palette().color(QPalette::Base)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_StaticContents);
}

TextBox::~TextBox() {
    delete beside_;
}

void TextBox::setText(const QString& text) {
    if (!updatesEnabled()) {
        QLineEdit::setText(text);
        return;
    }
    const int oldTextWidth = textWidth();
    const bool oldFits = textFits();
    // The line edit repaints all of itself for a new text: a long score bar from end to end at every
    // step of its number. Only the text's place changes, and repaintChange repaints that.
    setAttribute(Qt::WA_UpdatesDisabled);
    QLineEdit::setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    repaintChange(width(), oldTextWidth, oldFits);
}

void TextBox::setBackColor(const QColor& color) {
    back_ = color;
    setColorRole(this, QPalette::Base, color);
    followBack();
    updateOpacity();
}

void TextBox::setForeColor(const QColor& color) {
    ownText_ = color;
    setColorRole(this, QPalette::Text, color);
    followBack();
}

void TextBox::setTextFollowsBack(bool follows) {
    if (!ownText_.isValid())
        ownText_ = palette().color(QPalette::Active, QPalette::Text);
    textFollowsBack_ = follows;
    followBack();
}

void TextBox::followBack() {
    if (textFollowsBack_ && back_.isValid())
        setColorRole(this, QPalette::Text, readableOn(back_, ownText_));
}

void TextBox::setRightAligned(bool right) {
    setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TextBox::setFlatBorder(bool flat) {
    flatBorder_ = flat;
    setFrame(!flat);
    setTextMargins(flat ? 1 : 0, 0, flat ? 2 : 0, 0);
    room_.reset();
    updateOpacity();
    update();
}

// A flat box in a solid colour covers all of its place: what lies behind it need not be painted first.
void TextBox::updateOpacity() {
    setAttribute(Qt::WA_OpaquePaintEvent, flatBorder_ && palette().color(QPalette::Base).alpha() == 255);
}

void TextBox::showTextBesideWhenCut(double offset) {
    if (!parentWidget())
        return;
    besideOffset_ = offset;
    if (!beside_) {
        auto* tag = new TextBeside(*this);
        connect(this, &QLineEdit::textChanged, tag, [this] { placeBeside(); });
        beside_ = tag;
    }
    placeBeside();
    update();
}

QWidget* TextBox::textBeside() const {
    return beside_;
}

const TextBox::LaidOut& TextBox::laidOut() const {
    const QString current = text();
    if (laidOut_ && laidOut_->source == current)
        return *laidOut_;
    auto next = std::make_unique<LaidOut>();
    next->source = current;
    // What the line edit shows: control characters as spaces.
    QString shown = current;
    for (QChar& c : shown)
        if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    next->layout.setText(shown);
    next->layout.setFont(font());
    QTextOption option = next->layout.textOption();
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    next->layout.setTextOption(option);
    next->layout.setCacheEnabled(true);
    next->layout.beginLayout();
    const QTextLine line = next->layout.createLine();
    next->layout.endLayout();
    const QFontMetrics metrics = fontMetrics();
    next->width = qRound(line.naturalTextWidth());
    next->height = std::max(metrics.boundingRect(current).height(), metrics.height());
    next->ascentShift = qRound(line.ascent()) - metrics.ascent();
    laidOut_ = std::move(next);
    return *laidOut_;
}

// The room the style leaves for the contents (inside the frame), less the text margins: where the line
// edit lays out and clips its text. The same for any width.
QMargins TextBox::textRoom() const {
    if (!room_ || roomHeight_ != height()) {
        QStyleOptionFrame option;
        initStyleOption(&option);
        constexpr int wide = 1000;
        option.rect = QRect(0, 0, wide, height());
        const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
        room_ = QMargins(contents.left(), contents.top(), wide - 1 - contents.right(),
                         height() - 1 - contents.bottom()) +
                textMargins();
        roomHeight_ = height();
    }
    return *room_;
}

QMargins TextBox::textInsets() const {
    const QMargins room = textRoom();
    return {room.left() + lineEditMargin, 0, room.right() + lineEditMargin, 0};
}

int TextBox::textWidth() const {
    return laidOut().width;
}

// As the line edit decides it: a text that does not fit is scrolled to keep the cursor at its end in
// view, which cuts it on the left ("10" in a bar too short for it reads "0").
bool TextBox::fitsIn(int boxWidth) const {
    const QMargins insets = textInsets();
    return text().isEmpty() || textWidth() + 1 <= boxWidth - insets.left() - insets.right();
}

bool TextBox::textFits() const {
    return fitsIn(width());
}

QRect TextBox::textRect(int boxWidth, int width) const {
    const QMargins insets = textInsets();
    const int room = boxWidth - insets.left() - insets.right();
    int x = insets.left();
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment());
    if (horizontal & Qt::AlignRight)
        x += room - width - 1;
    else if (horizontal & Qt::AlignHCenter)
        x += (room - width - 1) / 2;
    return {x - textSlack, 0, width + 1 + 2 * textSlack, height()};
}

// The line edit's own arithmetic for a text that fits (its paint event), with the text laid out once
// for all repaints: a score bar moves its number at every tick of a race, and the line edit would lay
// out the text and its whole box anew each time.
void TextBox::drawText(QPainter& p, QRect box, Qt::Alignment alignment) const {
    const LaidOut& text = laidOut();
    if (text.source.isEmpty())
        return;
    const QRect r = box.marginsRemoved(textRoom());
    int top = r.y() + (r.height() - text.height + 1) / 2;
    if (alignment & Qt::AlignTop)
        top = r.y() + lineEditVerticalMargin;
    else if (alignment & Qt::AlignBottom)
        top = r.y() + r.height() - text.height - lineEditVerticalMargin;
    const QRect line(r.x() + lineEditMargin, top, r.width() - 2 * lineEditMargin, text.height);
    const int used = text.width + 1;
    int scroll = 0;
    switch (alignment & ~(Qt::AlignAbsolute | Qt::AlignVertical_Mask)) {
    case Qt::AlignRight:
        scroll = used - line.width() + 1;
        break;
    case Qt::AlignHCenter:
        scroll = (used - line.width()) / 2;
        break;
    default:
        break;
    }
    p.setClipRect(r);
    p.setPen(palette().color(QPalette::Text));
    text.layout.draw(&p, line.topLeft() - QPoint(scroll, text.ascentShift));
}

// A display-only box with no tag beside it shows a text too long for it whole, in a smaller size of its
// font, rather than cut on the left: the maximum score's read-out is as wide as four digits, and a
// maximum of 20000 would read "0000".
void TextBox::drawTextShrunk(QPainter& p) const {
    const QRect room = rect().marginsRemoved(textRoom());
    const QRect line = room.adjusted(lineEditMargin, 0, -lineEditMargin, 0);
    QFont smaller = font();
    const qreal width = QFontMetricsF(smaller).horizontalAdvance(text());
    if (width <= 0 || line.width() <= 1)
        return;
    const bool inPixels = smaller.pixelSize() > 0;
    qreal size = (inPixels ? smaller.pixelSize() : smaller.pointSizeF()) * (line.width() - 1) / width;
    for (;; size -= inPixels ? 1 : 0.5) {
        if (inPixels)
            smaller.setPixelSize(std::max(1, static_cast<int>(size)));
        else
            smaller.setPointSizeF(std::max(1.0, size));
        if (size <= 1 || QFontMetricsF(smaller).horizontalAdvance(text()) < line.width())
            break;
    }
    p.setClipRect(room);
    p.setFont(smaller);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(line, static_cast<int>((alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), text());
}

// What a change of width or text changes: the right edge with its border, and the text where it stood
// and where it stands now (a right-aligned text moves with the right edge). The rest stays as it is
// (the box has static contents). A text that does not fit is scrolled to the cursor, wherever that is,
// and a text that moves between the box and its tag changes the whole box: all of it is repainted.
void TextBox::repaintChange(int oldWidth, int oldTextWidth, bool oldFits) {
    const bool fits = textFits();
    if (fits != oldFits || (!fits && !beside_)) {
        update();
        return;
    }
    const int edge = std::min(oldWidth, width()) - textInsets().right() - textSlack;
    QRegion changed(edge, 0, width() - edge, height());
    if (fits) {
        changed += textRect(oldWidth, oldTextWidth);
        changed += textRect(width(), textWidth());
    }
    update(changed);
}

void TextBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    const QSize old = event->oldSize();
    if (old.width() < 0 || old.height() != height())
        update();
    else if (old.width() != width())
        repaintChange(old.width(), textWidth(), fitsIn(old.width()));
}

void TextBox::geometryChanged() {
    placeBeside();
}

void TextBox::setVisible(bool visible) {
    QLineEdit::setVisible(visible);
    placeBeside();
}

void TextBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::StyleChange) {
        laidOut_.reset();
        room_.reset();
        placeBeside();
    }
    TextBeside* const tag = beside_; // read once: a guarded pointer read twice may be null the second time
    if ((type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::PaletteChange) && tag)
        tag->update();
}

// The tag stands at the box's right end plus the offset, in the same rounding as the box's own edges.
void TextBox::placeBeside() {
    TextBeside* const tag = beside_;
    if (!tag)
        return;
    if (isHidden() || textFits()) {
        tag->hide();
        return;
    }
    const QMargins insets = textInsets();
    const int left = twipsToPixel(static_cast<double>(Left()) + static_cast<double>(Width()) + besideOffset_);
    tag->showText(text(), QRect(left, y(), insets.left() + textWidth() + 1 + insets.right(), height()));
}

void TextBox::setTabStop(bool stop) {
    setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TextBox::setDisplayOnly() {
    displayOnly_ = true;
    setReadOnly(true);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

// A read-only line edit still takes an input method's commit, so it is refused here.
void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (displayOnly_)
        event->ignore();
    else
        QLineEdit::inputMethodEvent(event);
}

// A display-only box takes the focus from any button and does nothing else with the mouse: the middle
// button would paste the primary selection on X11, and a drag would select (and show) part of a score.
void TextBox::mousePressEvent(QMouseEvent* event) {
    if (!displayOnly_) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    event->accept();
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
    if (displayOnly_)
        event->accept();
    else
        QLineEdit::mouseMoveEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (displayOnly_)
        event->accept();
    else
        QLineEdit::mouseReleaseEvent(event);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (displayOnly_)
        event->accept();
    else
        QLineEdit::mouseDoubleClickEvent(event);
}

// Drops are refused here as well as by acceptDrops(): a drop event can reach the box by other roads.
void TextBox::dragEnterEvent(QDragEnterEvent* event) {
    if (displayOnly_)
        event->ignore();
    else
        QLineEdit::dragEnterEvent(event);
}

void TextBox::dragMoveEvent(QDragMoveEvent* event) {
    if (displayOnly_)
        event->ignore();
    else
        QLineEdit::dragMoveEvent(event);
}

void TextBox::dropEvent(QDropEvent* event) {
    if (displayOnly_)
        event->ignore();
    else
        QLineEdit::dropEvent(event);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // KeyDown comes first, as it does for any key; the key then edits the text in the usual way. A
    // display-only box passes its keys on to its container (select all would show a highlight).
    emit KeyDown(virtualKey(event), shiftState(event->modifiers()));
    if (displayOnly_)
        event->ignore();
    else
        QLineEdit::keyPressEvent(event);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit GotFocus();
}

// A display-only box in a solid colour paints itself: its panel is that colour, and its text never shows
// a cursor or a selection (drawText).
void TextBox::paintEvent(QPaintEvent* event) {
    const bool fits = textFits();
    const bool cut = beside_ && !fits;
    if (testAttribute(Qt::WA_OpaquePaintEvent) && displayOnly_ && !hasSelectedText()) {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        if (flatBorder_)
            drawFlatBorder(p, rect());
        if (fits)
            drawText(p, rect(), QStyle::visualAlignment(layoutDirection(), alignment()));
        else if (!cut)
            drawTextShrunk(p);
        return;
    }
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        // Nothing behind the box was painted: every pixel is its own, also where the style rounds the
        // corners of its panel.
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
    }
    if (cut) {
        // The whole text stands in the tag beside: no part of it inside.
        QPainter p(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    } else {
        QLineEdit::paintEvent(event);
    }
    if (flatBorder_) {
        QPainter p(this);
        drawFlatBorder(p, rect());
    }
}

// ---- Label ------------------------------------------------------------------------------------------

Label::Label(QWidget* container, double left, double top, double width, double height, const QString& caption)
    : QLabel(caption, container), TwipsGeometry(this, left, top, width, height) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void Label::setForeColor(const QColor& color) {
    setColorRole(this, QPalette::WindowText, color);
}

void Label::setBackColor(const QColor& color) {
    setColorRole(this, QPalette::Window, color);
    setAutoFillBackground(true);
}

void Label::setTransparent() {
    setAutoFillBackground(false);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

// ---- ListBox ----------------------------------------------------------------------------------------

ListBox::ListBox(QWidget* container, double left, double top, double width, double height)
    : QListWidget(container), TwipsGeometry(this, left, top, width, height) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // The selection, not the current item: a list that merely takes the focus chooses nothing.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (ListIndex() >= 0)
            emit Click();
    });
}

void ListBox::Clear() {
    const QSignalBlocker quiet(this);
    clear();
}

void ListBox::AddItem(const QString& text) {
    addItem(text);
}

int ListBox::ListIndex() const {
    const auto selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

QString ListBox::List(int index) const {
    if (index < 0 || index >= count())
        fail("invalid list index");
    return item(index)->text();
}

} // namespace platform
