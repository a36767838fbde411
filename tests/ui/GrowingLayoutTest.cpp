// The main window at two sizes: at the designed size every control stands where it was
// placed; made larger, the text boxes grow with it and what belongs to them goes along.

#include <QMap>
#include <QTest>
#include <QWidget>

#include "WindowDriver.h"

using quorvel::test::LoadedWindow;

namespace {

// The place of every named control of the client area.
QMap<QString, QRect> Places(const LoadedWindow& w) {
    QMap<QString, QRect> places;
    for (QWidget* child :
         w.frm->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->objectName().isEmpty()) places.insert(child->objectName(), child->geometry());
    }
    return places;
}

}  // namespace

class GrowingLayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void largerWindowGrowsTheTextBoxes_data();
    void largerWindowGrowsTheTextBoxes();
    void designedSizeAgainPutsEverythingBack();
};

void GrowingLayoutTest::largerWindowGrowsTheTextBoxes_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("grows");   // by how much, of the window's growth
    QTest::addColumn<QPoint>("moves");  // by how much, of the window's growth
    QTest::newRow("tfInput1") << "tfInput1" << QSize(1, 0) << QPoint(0, 0);
    QTest::newRow("tfInput2") << "tfInput2" << QSize(1, 0) << QPoint(0, 0);
    QTest::newRow("tfSolution") << "tfSolution" << QSize(1, 0) << QPoint(0, 0);
    QTest::newRow("tfRest") << "tfRest" << QSize(1, 0) << QPoint(0, 0);
    QTest::newRow("tfSolutionWords") << "tfSolutionWords" << QSize(1, 1) << QPoint(0, 0);
    QTest::newRow("lbLength1") << "lbLength1" << QSize(0, 0) << QPoint(1, 0);
    QTest::newRow("lbLength") << "lbLength" << QSize(0, 0) << QPoint(1, 0);
    QTest::newRow("btCopyRest") << "btCopyRest" << QSize(0, 0) << QPoint(1, 0);
    QTest::newRow("btPasteInput1") << "btPasteInput1" << QSize(0, 0) << QPoint(1, 0);
    QTest::newRow("bsCalc") << "bsCalc" << QSize(0, 0) << QPoint(1, 0);
    QTest::newRow("bsReset") << "bsReset" << QSize(0, 0) << QPoint(1, 0);
    QTest::newRow("lbStdCalcType") << "lbStdCalcType" << QSize(0, 0) << QPoint(0, 0);
    QTest::newRow("opStdCalc3") << "opStdCalc3" << QSize(0, 0) << QPoint(0, 0);
    QTest::newRow("chkTausender") << "chkTausender" << QSize(0, 0) << QPoint(0, 0);
    QTest::newRow("tfNachkommaStellen") << "tfNachkommaStellen" << QSize(0, 0) << QPoint(0, 0);
}

void GrowingLayoutTest::largerWindowGrowsTheTextBoxes() {
    QFETCH(QString, control);
    QFETCH(QSize, grows);
    QFETCH(QPoint, moves);
    LoadedWindow w;
    const QRect designed = Places(w).value(control);
    const QSize growth(300, 120);
    w.frm->resize(w.frm->size() + growth);
    QTRY_COMPARE(w.frm->centralWidget()->size(), QSize(831, 529) + growth);
    const QRect now = Places(w).value(control);
    QCOMPARE(now.topLeft(),
             designed.topLeft() + QPoint(moves.x() * growth.width(), moves.y() * growth.height()));
    QCOMPARE(now.size(), designed.size() + QSize(grows.width() * growth.width(),
                                                 grows.height() * growth.height()));
}

// Grown and shrunk back, and made smaller than designed, the window shows its designed places.
void GrowingLayoutTest::designedSizeAgainPutsEverythingBack() {
    LoadedWindow w;
    const QMap<QString, QRect> designed = Places(w);
    const QSize size = w.frm->size();
    for (const QSize other : {size + QSize(400, 200), size - QSize(100, 50), size}) {
        w.frm->resize(other);
        QTRY_COMPARE(w.frm->size(), other);
        if (other.width() <= size.width()) QCOMPARE(Places(w), designed);
    }
}

QTEST_MAIN(GrowingLayoutTest)
#include "GrowingLayoutTest.moc"
