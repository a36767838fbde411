// The desktop's program for system information: Exec lines split by the freedesktop.org desktop
// entry rules, the choice among desktop entries in temporary XDG data directories,
// and a real start of a fake program without a shell.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "DesktopEntries.h"
#include "NativeSystemAccess.h"

using quorvel::platform::Command;
using quorvel::platform::FindSystemInformationProgram;
using quorvel::platform::ParseExec;

namespace {

// Creates any missing parent folders and then writes the text, replacing any earlier content. On a
// failed open, QVERIFY returns only from this helper, and the calling test goes on running.
void WriteFile(const QString& path, const QByteArray& text, bool executable = false) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    if (executable) {
        // The owner execute bits let the fake script run and be found through $PATH.
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
    }
}

}  // namespace

class DesktopEntriesTest : public QObject {
    Q_OBJECT
  private slots:
    // QTest calls init before every test function, so each test starts with a clean folder and a
    // fresh environment.
    void init();
    void splitsExec_data();
    void splitsExec();
    void choosesAnInstalledProgram_data();
    void choosesAnInstalledProgram();
    void earlierDataDirectoryWins();
    void startsTheProgramWithoutAShell();
    void noProgramNoStart();

  private:
    // Writes the entry id into data directory dir (0 or 1) of the test.
    void WriteEntry(int dir, const char* id, const QByteArray& body);

    // One temporary folder serves the whole test object. init empties it each time, so desktop
    // entries do not carry over from one test to the next.
    QTemporaryDir root_;
    QString programs_;  // a folder of fake programs, on $PATH
};

void DesktopEntriesTest::init() {
    QVERIFY(root_.isValid());
    // removeRecursively deletes the folder itself, which is why mkpath makes it again at once.
    QDir(root_.path()).removeRecursively();
    QDir().mkpath(root_.path());
    programs_ = root_.filePath(QStringLiteral("bin"));
    // Each fake program is an empty shell script. An entry that names one of them counts as having
    // its program installed.
    for (const char* name : {"kinfocenter", "xfce4-about", "hardinfo", "gnome-control-center"}) {
        WriteFile(programs_ + QLatin1Char('/') + QLatin1String(name), "#!/bin/sh\n", true);
    }
    // The fake folder comes first on $PATH, so these scripts are found ahead of any real program
    // of the same name.
    qputenv("PATH", programs_.toLocal8Bit() + ":/usr/bin:/bin");
    // With no desktop set, only the rows that set one are affected by it.
    qunsetenv("XDG_CURRENT_DESKTOP");
}

// Each entry goes to data<dir>/applications/<id> with the group header, Type and Name=Info already
// in place. The body only adds keys.
void DesktopEntriesTest::WriteEntry(int dir, const char* id, const QByteArray& body) {
    WriteFile(root_.filePath(QStringLiteral("data%1/applications/%2").arg(dir).arg(id)),
              "[Desktop Entry]\nType=Application\nName=Info\n" + body);
}

void DesktopEntriesTest::splitsExec_data() {
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("command");  // program first; empty: does not parse
    QTest::newRow("plain") << "xfce4-about" << QStringList{"xfce4-about"};
    QTest::newRow("arguments") << "gnome-control-center info-overview"
                               << QStringList{"gnome-control-center", "info-overview"};
    // The file and URL codes (%U, %f, %F, %u) are removed and take no argument with them.
    QTest::newRow("file codes dropped")
        << "hardinfo %U --x %f %F %u" << QStringList{"hardinfo", "--x"};
    QTest::newRow("deprecated codes dropped") << "prog %d %D %n %N %v %m" << QStringList{"prog"};
    // A code inside an argument is removed from it, and the rest of the argument stays.
    QTest::newRow("code inside an argument") << "prog --file=%f" << QStringList{"prog", "--file="};
    QTest::newRow("percent") << "prog 100%%" << QStringList{"prog", "100%"};
    // %c gives the name and %k the entry path, here "Info" and "/x/info.desktop" as passed by
    // splitsExec.
    QTest::newRow("name and entry")
        << "prog %c %k" << QStringList{"prog", "Info", "/x/info.desktop"};
    // %i gives two arguments, "--icon" and the icon name.
    QTest::newRow("icon") << "prog %i" << QStringList{"prog", "--icon", "info"};
    QTest::newRow("quoted blanks")
        << R"("/opt/my tools/info" "a b")" << QStringList{"/opt/my tools/info", "a b"};
    // Inside quotes a backslash escapes a quote, $, a backslash or a backtick.
    QTest::newRow("escapes in quotes")
        << R"(prog "say \"hi\" \$HOME \\ \`")" << QStringList{"prog", R"(say "hi" $HOME \ `)"};
    QTest::newRow("empty quoted argument") << R"(prog "")" << QStringList{"prog", ""};
    QTest::newRow("many blanks") << "  prog   a  " << QStringList{"prog", "a"};
    // Rows with an empty list must fail: an unclosed quote, an unknown code, a lone % at the end,
    // an empty line, and a line that keeps no program once %U is dropped.
    QTest::newRow("unclosed quote") << R"(prog "a)" << QStringList{};
    QTest::newRow("unknown code") << "prog %z" << QStringList{};
    QTest::newRow("percent at the end") << "prog %" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("only a file code") << "%U" << QStringList{};
}

void DesktopEntriesTest::splitsExec() {
    QFETCH(QString, exec);
    QFETCH(QStringList, command);
    // The name, icon and entry path given here are what %c, %i and %k turn into in the rows.
    const std::optional<Command> parsed = ParseExec(
        exec, QStringLiteral("Info"), QStringLiteral("info"), QStringLiteral("/x/info.desktop"));
    if (command.isEmpty()) {
        QVERIFY(!parsed.has_value());
        return;
    }
    QVERIFY(parsed.has_value());
    // The program is put in front of its arguments so both can be compared as one list.
    QCOMPARE(QStringList{parsed->program} + parsed->arguments, command);
}

void DesktopEntriesTest::choosesAnInstalledProgram_data() {
    QTest::addColumn<QString>("desktop");  // $XDG_CURRENT_DESKTOP
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("chosen");  // the program started; empty: none
    const QString kde = "org.kde.kinfocenter.desktop";
    const QString xfce = "xfce4-about.desktop";
    const QString gnome = "gnome-info-overview-panel.desktop";
    const QString hardinfo = "hardinfo.desktop";
    QTest::newRow("none") << "" << QStringList{} << "";
    QTest::newRow("stand-alone") << "" << QStringList{hardinfo} << "hardinfo";
    // Under XFCE the XFCE program wins, even though the KDE entry comes first.
    QTest::newRow("desktop's own first")
        << "XFCE" << QStringList{kde, xfce, hardinfo} << "xfce4-about";
    // With no desktop set, the entries written in the order hardinfo, xfce, kde still yield
    // kinfocenter. The choice follows a fixed preference and not the order in which the entries
    // are written.
    QTest::newRow("listed order elsewhere")
        << "" << QStringList{hardinfo, xfce, kde} << "kinfocenter";
    // The GNOME entry has OnlyShowIn=GNOME;Unity;, so under KDE it does not count and nothing is
    // chosen.
    QTest::newRow("GNOME's only in GNOME") << "KDE" << QStringList{gnome} << "";
    QTest::newRow("GNOME's in GNOME")
        << "ubuntu:GNOME" << QStringList{gnome, hardinfo} << "gnome-control-center";
    // The KDE entry carries NotShowIn=XFCE, so under XFCE the choice falls to hardinfo.
    QTest::newRow("not in XFCE") << "XFCE" << QStringList{"hidden-kde", hardinfo} << "hardinfo";
}

void DesktopEntriesTest::choosesAnInstalledProgram() {
    QFETCH(QString, desktop);
    QFETCH(QStringList, entries);
    QFETCH(QString, chosen);
    qputenv("XDG_CURRENT_DESKTOP", desktop.toLocal8Bit());
    for (const QString& entry : entries) {
        if (entry == QLatin1String("hidden-kde")) {
            WriteEntry(0, "org.kde.kinfocenter.desktop", "Exec=kinfocenter\nNotShowIn=XFCE;\n");
        } else if (entry.startsWith(QLatin1String("gnome"))) {
            WriteEntry(0, entry.toLatin1().constData(),
                       "Exec=gnome-control-center info-overview\nNoDisplay=true\n"
                       "OnlyShowIn=GNOME;Unity;\n");
        } else {
            // This takes the second-to-last dot-separated part of the id:
            // "org.kde.kinfocenter.desktop" gives "kinfocenter" and "hardinfo.desktop" gives
            // "hardinfo".
            const QString program = entry.section(QLatin1Char('.'), -2, -2);
            WriteEntry(0, entry.toLatin1().constData(),
                       "Exec=" + program.toLatin1() + " %U\nCategories=System;\n");
        }
    }
    const std::optional<Command> command =
        FindSystemInformationProgram({root_.filePath("data0"), root_.filePath("data1")});
    if (chosen.isEmpty()) {
        QVERIFY(!command.has_value());
        return;
    }
    QVERIFY(command.has_value());
    // The program is expected as the full path of the fake script, as found through $PATH.
    QCOMPARE(command->program, programs_ + QLatin1Char('/') + chosen);
}

// An entry of the same id in an earlier directory hides or replaces a later one; an entry
// whose program is missing does not count.
void DesktopEntriesTest::earlierDataDirectoryWins() {
    const QStringList dirs{root_.filePath("data0"), root_.filePath("data1")};
    WriteEntry(1, "hardinfo.desktop", "Exec=hardinfo\n");
    WriteEntry(1, "xfce4-about.desktop", "Exec=xfce4-about\n");
    WriteEntry(0, "xfce4-about.desktop", "Exec=xfce4-about\nHidden=true\n");
    // The hidden xfce4-about entry in data0 also hides the one in data1, so hardinfo from data1 is
    // chosen.
    QCOMPARE(FindSystemInformationProgram(dirs)->program, programs_ + "/hardinfo");

    WriteEntry(0, "hardinfo.desktop", "Exec=hardinfo --summary\n");
    // The data0 entry of the same id replaces the data1 one, arguments included.
    QCOMPARE(FindSystemInformationProgram(dirs)->arguments, QStringList{"--summary"});

    // A TryExec that names a missing program rules the entry out. The entry also replaces the
    // data1 hardinfo, so no entry is left.
    WriteEntry(0, "hardinfo.desktop", "Exec=hardinfo\nTryExec=no-such-program\n");
    QVERIFY(!FindSystemInformationProgram(dirs).has_value());
    WriteEntry(0, "hardinfo.desktop", "Exec=no-such-program\n");
    QVERIFY(!FindSystemInformationProgram(dirs).has_value());
}

// Through the real system layer: the program of the entry in $XDG_DATA_DIRS starts with its
// arguments as they stand, blanks and shell characters untouched.
void DesktopEntriesTest::startsTheProgramWithoutAShell() {
    const QString marker = root_.filePath(QStringLiteral("started"));
    // The script writes each of its arguments on a line of its own into the marker file.
    WriteFile(programs_ + "/hardinfo",
              "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + marker.toLocal8Bit() + "'\n",
              true);
    // "a b" is quoted, $HOME;x is a plain argument and %U is dropped. The expected result is
    // exactly two arguments.
    WriteEntry(0, "hardinfo.desktop", "Exec=hardinfo \"a b\" $HOME;x %U\n");
    // The user data folder is set to one that does not exist and the system list to data0 only, so
    // no real entries are found.
    qputenv("XDG_DATA_HOME", root_.filePath("empty").toLocal8Bit());
    qputenv("XDG_DATA_DIRS", root_.filePath("data0").toLocal8Bit());
    quorvel::platform::NativeSystemAccess system("Quorvel 2002");
    QVERIFY(system.StartDesktopSystemInformation());
    // The program runs on its own, so the test polls until the marker holds output.
    QTRY_VERIFY(QFileInfo(marker).size() > 0);
    QFile started(marker);
    QVERIFY(started.open(QIODevice::ReadOnly));
    // $HOME is not expanded and ; does not split the argument, which shows that no shell was
    // involved.
    QCOMPARE(started.readAll(), QByteArray("a b\n$HOME;x\n"));
}

void DesktopEntriesTest::noProgramNoStart() {
    qputenv("XDG_DATA_HOME", root_.filePath("empty").toLocal8Bit());
    qputenv("XDG_DATA_DIRS", root_.filePath("data0").toLocal8Bit());
    quorvel::platform::NativeSystemAccess system("Quorvel 2002");
    // data0 holds no entries here, so the start must report failure.
    QVERIFY(!system.StartDesktopSystemInformation());
}

// The tests need no window, so Qt runs them without a GUI application.
QTEST_GUILESS_MAIN(DesktopEntriesTest)
#include "DesktopEntriesTest.moc"
