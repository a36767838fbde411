#pragma once
// A QLineEdit and a long line edit side by side, and what the test tables do to both.

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "LongLineEdit.h"

using quorvel::ui::LongLineEdit;

// Both widgets side by side, as the window places a field: 673 x 19 pixels.
struct BothEdits {
    QWidget window;
    QLineEdit* stock = new QLineEdit(&window);
    LongLineEdit* ours = new LongLineEdit(&window);

    explicit BothEdits(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
        stock->setGeometry(10, 10, 673, 19);
        ours->setGeometry(10, 40, 673, 19);
        for (QWidget* edit : {static_cast<QWidget*>(stock), static_cast<QWidget*>(ours)}) {
            edit->setFocusPolicy(Qt::NoFocus);
        }
        stock->setAlignment(alignment | Qt::AlignVCenter);
        ours->setAlignment(alignment | Qt::AlignVCenter);
        stock->setText(text);
        ours->setText(text);
        window.resize(700, 70);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) qFatal("edits not shown");
    }
};

// Key names of the tables: "Shift+Left", "Ctrl+Z"; any other name types its characters, a
// character beyond the basic plane as one key.
inline void Press(QWidget* edit, const QString& keys) {
    for (const QString& name : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QKeySequence sequence(name);
        if (name.size() <= 2 && (name.size() == 1 || name.at(0).isHighSurrogate())) {
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, name, Qt::NoModifier);
        } else {
            const QKeyCombination combination = sequence[0];
            QTest::keyClick(edit, combination.key(), combination.keyboardModifiers());
        }
    }
}

// The middle of the character at position in ours, where both edits show it.
inline QPoint Middle(LongLineEdit* ours, int position) {
    const int caret = ours->cursorPosition();
    ours->setCursorPosition(position);
    const int left = ours->cursorRect().center().x();
    ours->setCursorPosition(position + 1);
    const int right = ours->cursorRect().center().x();
    ours->setCursorPosition(caret);
    return {(left + right) / 2, ours->height() / 2};
}

// The mouse moved to point with the left button held.
inline void MoveHeld(QWidget* edit, QPoint point) {
    QMouseEvent move(QEvent::MouseMove, point, edit->mapToGlobal(point), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &move);
}
