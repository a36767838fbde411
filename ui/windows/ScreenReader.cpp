/*
 * Tells screen readers about the main window: controls get names looked up by object name from
 * kAccessibleNames, a ReadOutNotice gets an interface with the Notification role through a factory
 * installed once, and AnnounceText reports a control's text as wholly replaced.
 */
#include "ScreenReader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <cassert>

namespace quorvel::ui {

void NameControlsForScreenReaders(QWidget* window) {
    for (const AccessibleNameEntry& entry : kAccessibleNames) {
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(entry.object));
        // Debug builds stop on a missing control; other builds skip it.
        assert(control != nullptr && "named control missing from the window");
        if (control == nullptr) continue;
        control->setAccessibleName(QString::fromUtf8(entry.name));
        if (entry.description != nullptr) {
            control->setAccessibleDescription(QString::fromUtf8(entry.description));
        }
    }
}

namespace {

QAccessibleInterface* CreateForNotice(const QString&, QObject* object) {
    auto* notice = qobject_cast<ReadOutNotice*>(object);
    return notice != nullptr ? new QAccessibleWidget(notice, QAccessible::Notification) : nullptr;
}

QString SpokenPart(const QString& text) {
    if (text.size() <= ReadOutNotice::kMaxSpoken) return text;
    // A text of 2500 characters whose last space at or before index 2000 sits at 1990 keeps 1990
    // characters plus " …"; with no space past index 0 it is cut at exactly 2000.
    const qsizetype lastSpace = text.lastIndexOf(QLatin1Char(' '), ReadOutNotice::kMaxSpoken);
    const qsizetype end = lastSpace > 0 ? lastSpace : ReadOutNotice::kMaxSpoken;
    return text.left(end) + QString::fromUtf8(" \u2026");
}

}  // namespace

ReadOutNotice::ReadOutNotice(QWidget* parent) : QWidget(parent) {
    // The factory is installed once, by the first notice built.
    static const bool installed = (QAccessible::installFactory(CreateForNotice), true);
    (void)installed;
    setObjectName(QStringLiteral("readOutNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void ReadOutNotice::ReadOut(const QString& text) {
    // The name is set even with no reader active, so a reader started later still finds it.
    setAccessibleName(SpokenPart(text));
    if (!QAccessible::isActive()) return;
    // A reader speaks a notification when it appears.
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void AnnounceText(QWidget* source, const QString& text) {
    // The whole text counts as replaced, so that a reader speaks all of it.
    QAccessibleTextUpdateEvent event(source, 0, text, text);
    QAccessible::updateAccessibility(&event);
}

}  // namespace quorvel::ui
