// The copy and paste pictures at the screen's scale (run at 1, 1.5 and 2): drawn for as many
// screen pixels as the button shows them on, and sharp at a scale between whole ones, with no
// shade that the picture drawn at the whole scale below does not have (an edge blurred across
// two screen pixels would add in-between shades).

#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <cmath>

#include "WindowDriver.h"

using quorvel::test::LoadedWindow;

namespace {

QSet<QRgb> Shades(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> shades;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) shades.insert(image.pixel(x, y));
    }
    return shades;
}

}  // namespace

class PictureScaleTest : public QObject {
    Q_OBJECT
  private slots:
    void picturesFollowTheScreenScale_data();
    void picturesFollowTheScreenScale();
};

void PictureScaleTest::picturesFollowTheScreenScale_data() {
    QTest::addColumn<QString>("button");
    for (const char* name : {"btCopyInput1", "btPasteInput1", "btCopySolution", "btPasteInput2",
                             "btCopyInput2", "btCopyRest"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void PictureScaleTest::picturesFollowTheScreenScale() {
    QFETCH(QString, button);
    LoadedWindow w;
    const auto* shown = w.Get<QPushButton>(button.toLatin1().constData());
    const qreal scale = shown->devicePixelRatioF();
    QCOMPARE(scale,
             qgetenv("QT_SCALE_FACTOR").isEmpty() ? 1.0 : qgetenv("QT_SCALE_FACTOR").toDouble());

    const QPixmap picture = shown->icon().pixmap(shown->iconSize(), scale);
    QCOMPARE(picture.devicePixelRatio(), scale);
    QCOMPARE(picture.size(), shown->iconSize() * scale);

    const qreal wholeScale = std::floor(scale);
    const QSet<QRgb> atWholeScale = Shades(shown->icon().pixmap(shown->iconSize(), wholeScale));
    QVERIFY2(atWholeScale.contains(Shades(picture)), "blurred: shades of its own");
}

QTEST_MAIN(PictureScaleTest)
#include "PictureScaleTest.moc"
