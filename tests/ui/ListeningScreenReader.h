#pragma once
// A stand-in for a screen reader that listens: while it lives, Qt counts accessibility as
// active and sends its events, and it records those about one object. Reaching Qt's platform
// accessibility takes Qt's private headers (link Qt6::GuiPrivate).

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QList>
#include <QStringList>

namespace quorvel::test {

// One piece of news of any object.
struct ObjectNews {
    QObject* object;
    QAccessible::Event event;
    bool operator==(const ObjectNews&) const = default;
};

// What the reader was told of its object, in order, and of every object.
struct ScreenReaderNews {
    QObject* object = nullptr;
    QList<QAccessible::Event> events;
    QStringList updatedTexts;  // the new texts of the TextUpdated events
    QList<ObjectNews> everything;
};

inline ScreenReaderNews& News() {
    static ScreenReaderNews news;
    return news;
}

inline void RecordNews(QAccessibleEvent* event) {
    News().everything << ObjectNews{event->object(), event->type()};
    if (event->object() != News().object) return;
    News().events << event->type();
    if (event->type() == QAccessible::TextUpdated) {
        News().updatedTexts << static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    }
}

class ListeningScreenReader {
  public:
    explicit ListeningScreenReader(QObject* object) {
        News() = ScreenReaderNews{object, {}, {}, {}};
        Platform()->setActive(true);
        QAccessible::installUpdateHandler(RecordNews);
    }
    ~ListeningScreenReader() {
        QAccessible::installUpdateHandler(nullptr);
        Platform()->setActive(false);
    }
    ListeningScreenReader(const ListeningScreenReader&) = delete;
    ListeningScreenReader& operator=(const ListeningScreenReader&) = delete;

    const ScreenReaderNews& news() const { return News(); }

  private:
    static QPlatformAccessibility* Platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
};

}  // namespace quorvel::test
