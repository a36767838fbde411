// The decisions of the "Systeminfo" button, on a fake registry: which key is read, which
// program starts, when the message box comes, and that every opened key is closed.

#include <QTest>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ExpectedTexts.h"
#include "FakeSystemAccess.h"
#include "SysInfo.h"

using quorvel::test::FakeSystemAccess;
using quorvel::test::FakeValue;

namespace {

const std::string kPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kTool = "C:\\Programme\\Tools\\MSINFO32.EXE";
const std::string kToolDir = "C:\\Programme\\Info";
// The program path that the MSINFO route builds from the directory value.
const std::string kToolInDir = kToolDir + "\\MSINFO32.EXE";

// One registry setup and its expected outcome.
struct Case {
    std::optional<FakeValue> path;    // value "PATH" of the MSINFO key
    std::optional<FakeValue> msinfo;  // value "MSINFO" of the Shared Tools Location key
    // Whether kToolInDir is put into the fake file set, which the MSINFO route needs before it
    // starts anything.
    bool toolDirHoldsProgram = false;
    // The programs the code must try to start, in order; an empty list means no start attempt.
    std::vector<std::string> expectedAttempts;
    bool expectMessage = false;
    // Whether the code is expected to go on to the Shared Tools Location key.
    bool expectLocationKeyRead = false;
};

// Builds a raw value of the given type from exactly these bytes, for the rows that need a missing
// zero byte, no bytes at all, or a type other than 1.
FakeValue Bytes(std::uint32_t type, std::vector<unsigned char> bytes) {
    return FakeValue{type, std::move(bytes)};
}

}  // namespace

// Registers Case as a metatype, which addColumn<Case> and QFETCH need so that one row can carry a
// whole setup.
Q_DECLARE_METATYPE(Case)

class SysInfoTest : public QObject {
    Q_OBJECT
  private slots:
    void startSysInfo_data();
    void startSysInfo();
    void desktopProgramWithoutTheRegistrysTool_data();
    void desktopProgramWithoutTheRegistrysTool();
    void getKeyValueOfMissingKeyClosesNothing();
    void getKeyValueOfMissingValueClosesItsKey();
};

void SysInfoTest::startSysInfo_data() {
    QTest::addColumn<Case>("setup");
    const std::string longText(1024, 'x');  // with its zero byte one more than the buffer

    // With neither value set, nothing is started and the message is shown.
    QTest::newRow("neither value") << Case{{}, {}, false, {}, true, true};
    QTest::newRow("PATH present starts it, second key unread")
        << Case{FakeValue::Text(kTool), FakeValue::Text(kToolDir), true, {kTool}, false, false};
    // A PATH program that fails to start gives the message; the MSINFO route is not tried, even
    // though its file is there.
    QTest::newRow("PATH program fails to start") << Case{FakeValue::Text("C:\\gone\\msinfo32.exe"),
                                                         FakeValue::Text(kToolDir),
                                                         true,
                                                         {"C:\\gone\\msinfo32.exe"},
                                                         true,
                                                         false};
    QTest::newRow("only MSINFO, file there")
        << Case{{}, FakeValue::Text(kToolDir), true, {kToolInDir}, false, true};
    QTest::newRow("only MSINFO, no file")
        << Case{{}, FakeValue::Text(kToolDir), false, {}, true, true};
    QTest::newRow("PATH text without zero byte")
        << Case{Bytes(1, {kTool.begin(), kTool.end()}), {}, false, {kTool}, false, false};
    // An empty text is still started as the empty path and fails, unlike a value of no bytes,
    // which falls back to MSINFO.
    QTest::newRow("PATH empty text") << Case{FakeValue::Text(""), {}, false, {""}, true, false};
    QTest::newRow("PATH of no bytes falls back to MSINFO")
        << Case{Bytes(1, {}), FakeValue::Text(kToolDir), true, {kToolInDir}, false, true};
    QTest::newRow("PATH too long falls back to MSINFO") << Case{
        FakeValue::Text(longText), FakeValue::Text(kToolDir), true, {kToolInDir}, false, true};
    // A number value is written out as decimal text. Bytes are read lowest first, so 1 + 2·256 +
    // 3·65536 + 4·16777216 = 67305985 in the next row.
    QTest::newRow("PATH number value")
        << Case{Bytes(4, {42, 0, 0, 0}), {}, false, {"42"}, true, false};
    QTest::newRow("PATH number value, high bytes")
        << Case{Bytes(4, {0x01, 0x02, 0x03, 0x04}), {}, false, {"67305985"}, true, false};
    QTest::newRow("PATH of another type keeps the empty text")
        << Case{Bytes(3, {'C', ':', 0}), {}, false, {""}, true, false};
    // A number value under MSINFO yields no usable directory, so nothing starts and the message
    // comes.
    QTest::newRow("MSINFO number value") << Case{{}, Bytes(4, {7, 0, 0, 0}), false, {}, true, true};
}

void SysInfoTest::startSysInfo() {
    QFETCH(Case, setup);
    FakeSystemAccess system;
    if (setup.path) system.registry[kPathKey]["PATH"] = *setup.path;
    if (setup.msinfo) system.registry[kLocationKey]["MSINFO"] = *setup.msinfo;
    if (setup.toolDirHoldsProgram) system.files.insert(kToolInDir);
    // Only these two paths can start, so "C:\gone\msinfo32.exe", the empty path and "42" all fail
    // to start.
    system.startablePrograms = {kTool, kToolInDir};

    quorvel::platform::StartSysInfo(system);

    QCOMPARE(system.startAttempts, setup.expectedAttempts);
    const std::vector<std::string> expectedMessages =
        setup.expectMessage ? std::vector<std::string>{quorvel::test::kSysInfoUnavailable}
                            : std::vector<std::string>{};
    QCOMPARE(system.messages, expectedMessages);
    const bool locationKeyRead = std::find(system.openedKeys.begin(), system.openedKeys.end(),
                                           kLocationKey) != system.openedKeys.end();
    // Reading the location key is expected only when the row also sets MSINFO, the only case in
    // which that key exists in the fake registry.
    QCOMPARE(locationKeyRead, setup.expectLocationKeyRead && setup.msinfo.has_value());
    // No key may stay open, and no close may go to a key that was not open, whatever route was
    // taken.
    QVERIFY(system.AllKeysClosed());
    QCOMPARE(system.badCloses, 0);
}

// The desktop's own program is asked for only when the registry's tool did not start.
void SysInfoTest::desktopProgramWithoutTheRegistrysTool_data() {
    QTest::addColumn<bool>("pathValue");
    QTest::addColumn<bool>("pathStarts");
    QTest::addColumn<bool>("desktopProgram");
    QTest::addColumn<int>("desktopStartAttempts");
    QTest::addColumn<bool>("message");
    QTest::newRow("no registry value, a desktop program") << false << false << true << 1 << false;
    QTest::newRow("no registry value, no desktop program") << false << false << false << 1 << true;
    QTest::newRow("the registry's tool starts") << true << true << true << 0 << false;
    // When the registry's tool fails, the desktop program is asked once; since that program
    // exists, no message is shown.
    QTest::newRow("the registry's tool fails") << true << false << true << 1 << false;
}

void SysInfoTest::desktopProgramWithoutTheRegistrysTool() {
    QFETCH(bool, pathValue);
    QFETCH(bool, pathStarts);
    QFETCH(bool, desktopProgram);
    QFETCH(int, desktopStartAttempts);
    QFETCH(bool, message);
    FakeSystemAccess system;
    if (pathValue) system.registry[kPathKey]["PATH"] = FakeValue::Text(kTool);
    if (pathStarts) system.startablePrograms = {kTool};
    system.desktopProgram = desktopProgram;

    quorvel::platform::StartSysInfo(system);

    QCOMPARE(system.desktopStartAttempts, desktopStartAttempts);
    QCOMPARE(system.messages.size(), message ? 1u : 0u);
}

// A missing key gives false and clears the out value, and nothing is closed because nothing was
// opened.
void SysInfoTest::getKeyValueOfMissingKeyClosesNothing() {
    FakeSystemAccess system;
    std::string value = "left over";
    QVERIFY(!quorvel::platform::GetKeyValue(system, quorvel::platform::kLocalMachine, kPathKey,
                                            "PATH", value));
    QCOMPARE(value, std::string());
    QCOMPARE(system.badCloses, 0);
}

// The key exists but its PATH value does not: the key is opened exactly once, closed again, and
// the out value is cleared.
void SysInfoTest::getKeyValueOfMissingValueClosesItsKey() {
    FakeSystemAccess system;
    system.registry[kPathKey]["OTHER"] = FakeValue::Text("x");
    std::string value = "left over";
    QVERIFY(!quorvel::platform::GetKeyValue(system, quorvel::platform::kLocalMachine, kPathKey,
                                            "PATH", value));
    QCOMPARE(value, std::string());
    QCOMPARE(system.openedKeys, std::vector<std::string>{kPathKey});
    QVERIFY(system.AllKeysClosed());
    QCOMPARE(system.badCloses, 0);
}

QTEST_GUILESS_MAIN(SysInfoTest)
#include "SysInfoTest.moc"
