#pragma once
// Whether a control shows its whole text: the text laid out as the widget draws it (its
// font, alignment and word wrap), measured against the rectangle the widget has for it.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <algorithm>

#include "LongTextView.h"

namespace quorvel::test {

// The rectangle, in widget coordinates, that label's text covers as the label draws it.
inline QRectF LabelTextRect(const QLabel* label) {
    int flags = int(label->alignment());
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    const QFontMetricsF metrics(label->font(), label);
    return metrics.boundingRect(QRectF(label->contentsRect()), flags, label->text());
}

// The rectangles, in widget coordinates, of the lines of a top-aligned label's text.
inline QList<QRectF> LabelLineRects(const QLabel* label) {
    const QRectF room = label->contentsRect();
    QString text = label->text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, label->font(), const_cast<QLabel*>(label));
    QTextOption option(label->alignment());
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    QList<QRectF> lines;
    qreal top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, top));
        top += line.height();
        lines << line.naturalTextRect().translated(room.topLeft());
    }
    layout.endLayout();
    return lines;
}

// What of label's text does not fit, or an empty text when all of it does. A single line may
// be taller than the label as long as its glyphs lie inside.
inline QString LabelCut(const QLabel* label) {
    const QRectF room = label->contentsRect();
    const QRectF text = LabelTextRect(label);
    const auto describe = [&](const char* what) {
        return QStringLiteral("%1 \"%2\": %3 text %4x%5 at %6,%7 in %8x%9")
            .arg(label->objectName(), label->text(), QLatin1String(what))
            .arg(text.width())
            .arg(text.height())
            .arg(text.left())
            .arg(text.top())
            .arg(room.width())
            .arg(room.height());
    };
    constexpr qreal kRounding = 0.01;
    if (text.left() < room.left() - kRounding || text.right() > room.right() + kRounding) {
        return describe("too wide");
    }
    if (text.height() <= room.height() + kRounding) return {};
    const QFontMetricsF metrics(label->font(), label);
    if (label->text().contains(QLatin1Char('\n')) || text.height() > metrics.height() + 1) {
        return describe("too many lines");
    }
    const QRectF glyphs = metrics.tightBoundingRect(label->text())
                              .translated(text.left(), text.top() + metrics.ascent());
    if (glyphs.top() < room.top() || glyphs.bottom() > room.bottom() + 1) {
        return describe("glyphs cut");
    }
    return {};
}

// What of button's caption or picture does not fit its contents rectangle, or an empty text.
inline QString ButtonCut(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    QString caption = button->text();
    caption.remove(QLatin1Char('&'));  // the access key's mark is not drawn
    const QFontMetricsF metrics(button->font(), button);
    QSizeF needed(metrics.horizontalAdvance(caption), caption.isEmpty() ? 0 : metrics.height());
    if (!button->icon().isNull()) {
        needed.rwidth() += button->iconSize().width();
        needed.setHeight(std::max<qreal>(needed.height(), button->iconSize().height()));
    }
    if (needed.width() <= room.width() && needed.height() <= room.height()) return {};
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(button->objectName(), caption)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Every label's and button's cut among window's visible children.
inline QStringList CutTexts(const QWidget* window) {
    QStringList cuts;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty()) continue;
        if (QString cut = LabelCut(label); !cut.isEmpty()) cuts << cut;
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window)) continue;
        if (QString cut = ButtonCut(button); !cut.isEmpty()) cuts << cut;
    }
    return cuts;
}

// How far the last line of box's text reaches below the part of the box that shows inside
// window; 0 or less when every line shows.
inline int LinesBelowWindow(ui::LongTextView* box, const QWidget* window) {
    const QRect last = box->characterRect(std::max<qsizetype>(box->length() - 1, 0));
    const QWidget* viewport = box->viewport();
    const int viewportTop = viewport->mapTo(window, QPoint(0, 0)).y();
    const int shownBottom = std::min(viewport->height(), window->height() - viewportTop);
    if (last.isEmpty()) return viewport->height() + 1 - shownBottom;  // below the box itself
    return last.bottom() + 1 - shownBottom;
}

}  // namespace quorvel::test
