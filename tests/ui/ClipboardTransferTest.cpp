// A long number through the X clipboard (xcb under Xvfb): copied from the result field and
// pasted into a number field, within the program, out to another program and in from one
// (xclip), arriving whole each time while the window goes on answering. The length comes from
// QUORVEL_CLIPBOARD_DIGITS (default 1,000,000).

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <random>
#include <string>

#include "LongLineEdit.h"
#include "WindowDriver.h"

using quorvel::test::LoadedWindow;
using quorvel::ui::LongLineEdit;

namespace {

std::string RandomDigits(std::size_t length) {
    std::mt19937 random(17);
    std::string digits(length, '0');
    for (char& digit : digits) digit = static_cast<char>('0' + random() % 10);
    digits.front() = '9';
    return digits;
}

// Long enough for a hundred million digits to cross the X server in pieces.
constexpr int kTransferMs = 120'000;

}  // namespace

class ClipboardTransferTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void withinTheProgram();
    void outToAnotherProgram();
    void inFromAnotherProgram();

  private:
    // Puts the number into the result field and copies it with Ctrl+A, Ctrl+C there; the
    // milliseconds Ctrl+C took.
    qint64 CopyFromResult(const LoadedWindow& w) const;
    // Ctrl+A, Ctrl+V in number 1; the milliseconds it took.
    qint64 PasteIntoNumber1(const LoadedWindow& w) const;
    std::string xclip_;
    std::string digits_;
};

void ClipboardTransferTest::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("the X clipboard needs the xcb platform");
    }
    const QByteArray length = qgetenv("QUORVEL_CLIPBOARD_DIGITS");
    digits_ = RandomDigits(length.isEmpty() ? 1'000'000 : length.toULongLong());
    xclip_ = QStandardPaths::findExecutable(QStringLiteral("xclip")).toStdString();
}

qint64 ClipboardTransferTest::CopyFromResult(const LoadedWindow& w) const {
    auto* result = w.Get<LongLineEdit>("tfSolution");
    result->setUtf8(digits_);
    result->setFocus();
    QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    return timer.elapsed();
}

qint64 ClipboardTransferTest::PasteIntoNumber1(const LoadedWindow& w) const {
    auto* number = w.Get<LongLineEdit>("tfInput1");
    number->setUtf8("1");
    number->setFocus();
    QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(number, Qt::Key_V, Qt::ControlModifier);
    return timer.elapsed();
}

void ClipboardTransferTest::withinTheProgram() {
    LoadedWindow w;
    w.Activate();
    const qint64 copyMs = CopyFromResult(w);
    const qint64 pasteMs = PasteIntoNumber1(w);
    QVERIFY(w.Get<LongLineEdit>("tfInput1")->utf8() == digits_);
    qInfo("%s digits copied in %lld ms, pasted within the program in %lld ms",
          qPrintable(QString::number(digits_.size())), static_cast<long long>(copyMs),
          static_cast<long long>(pasteMs));
}

void ClipboardTransferTest::outToAnotherProgram() {
    if (xclip_.empty()) QSKIP("xclip is not installed");
    LoadedWindow w;
    w.Activate();
    CopyFromResult(w);
    // The window hands out the text while xclip reads it, and paints meanwhile.
    QProcess reader;
    reader.start(QString::fromStdString(xclip_),
                 {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
    QVERIFY(reader.waitForStarted());
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(10);
    QVERIFY(QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, kTransferMs));
    QCOMPARE(reader.exitCode(), 0);
    const QByteArray read = reader.readAllStandardOutput();
    QVERIFY(read.size() == static_cast<qsizetype>(digits_.size()));
    QVERIFY(read.toStdString() == digits_);
    qInfo("%s digits read by xclip, the window's timer ran %d times meanwhile",
          qPrintable(QString::number(digits_.size())), ticks);
}

void ClipboardTransferTest::inFromAnotherProgram() {
    if (xclip_.empty()) QSKIP("xclip is not installed");
    QTemporaryFile file;
    QVERIFY(file.open());
    QVERIFY(file.write(digits_.data(), static_cast<qint64>(digits_.size())) ==
            static_cast<qint64>(digits_.size()));
    file.close();
    LoadedWindow w;
    w.Activate();
    QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::changed);
    QProcess owner;
    owner.start(QString::fromStdString(xclip_),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i"),
                 QStringLiteral("-quiet"), file.fileName()});
    QVERIFY(owner.waitForStarted());
    QVERIFY(changed.wait(10'000));
    const qint64 ms = PasteIntoNumber1(w);
    owner.kill();
    owner.waitForFinished();
    QVERIFY(w.Get<LongLineEdit>("tfInput1")->utf8() == digits_);
    qInfo("%s digits pasted from xclip in %lld ms", qPrintable(QString::number(digits_.size())),
          static_cast<long long>(ms));
}

QTEST_MAIN(ClipboardTransferTest)
#include "ClipboardTransferTest.moc"
