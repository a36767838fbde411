// The words box's text: places as UTF-8 byte offsets against characters as a QString counts
// them (a line break as one "\n", a character beyond 16 bits as two), checked against
// QString itself on random texts; line breaks, paragraphs and words.

#include <QTest>
#include <random>
#include <string>

#include "ViewText.h"

using quorvel::ui::ViewText;

namespace {

// A text of count pieces drawn from words, blanks, umlauts, a character beyond 16 bits and
// the three kinds of line break, so that every kind falls on every block boundary somewhere.
std::string RandomText(std::size_t count, unsigned seed) {
    static const char* const kPieces[] = {
        "eins", " ", "fünf", "ß", "\xF0\x9F\x98\x80", "\r\n", "\n", "\r", "7", ".", ","};
    std::mt19937 random(seed);
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += kPieces[random() % std::size(kPieces)];
    return text;
}

// The text as shown, built without ViewText: QString's own UTF-8 reading.
QString ShownByQt(const std::string& utf8) {
    QString shown = QString::fromStdString(utf8);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

}  // namespace

class ViewTextTest : public QObject {
    Q_OBJECT
  private slots:
    void placesAndCharactersAgreeWithQString_data();
    void placesAndCharactersAgreeWithQString();
    void stepsOverCharactersAndLineBreaks();
    void paragraphs();
    void words_data();
    void words();
};

void ViewTextTest::placesAndCharactersAgreeWithQString_data() {
    QTest::addColumn<int>("pieces");
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("empty") << 0 << 1u;
    QTest::newRow("a few pieces") << 12 << 2u;
    QTest::newRow("many blocks") << 9'000 << 3u;
    QTest::newRow("many blocks, other pieces") << 9'000 << 4u;
}

void ViewTextTest::placesAndCharactersAgreeWithQString() {
    QFETCH(int, pieces);
    QFETCH(unsigned, seed);
    ViewText text;
    text.Assign(RandomText(static_cast<std::size_t>(pieces), seed));
    const QString shown = ShownByQt(text.utf8());
    QCOMPARE(text.CharacterCount(), static_cast<std::size_t>(shown.size()));
    QCOMPARE(text.Shown(0, text.size()), shown);
    // Every place maps to the characters before it and back, walking place by place.
    std::size_t characters = 0;
    for (std::size_t place = 0; place < text.size(); place = text.Next(place)) {
        QCOMPARE(text.CharacterAt(place), characters);
        QCOMPARE(text.ByteAt(characters), place);
        QCOMPARE(text.Previous(text.Next(place)), place);
        characters += static_cast<std::size_t>(text.Shown(place, text.Next(place)).size());
    }
    QCOMPARE(characters, static_cast<std::size_t>(shown.size()));
    QCOMPARE(text.ByteAt(characters + 5), text.size());
}

void ViewTextTest::stepsOverCharactersAndLineBreaks() {
    ViewText text;
    text.Assign("a\r\nä\n\rb");
    // a, "\r\n", ä, "\n", "\r", b
    QCOMPARE(text.Next(0), 1u);
    QCOMPARE(text.Next(1), 3u);
    QCOMPARE(text.Next(3), 5u);
    QCOMPARE(text.Previous(5), 3u);
    QCOMPARE(text.Previous(3), 1u);
    QCOMPARE(text.BreakLength(1), 2u);
    QCOMPARE(text.BreakLength(5), 1u);
    QCOMPARE(text.BreakLength(6), 1u);
    QCOMPARE(text.BreakLength(7), 0u);
    QCOMPARE(text.Shown(0, text.size()), QString::fromUtf8("a\nä\n\nb"));
    QCOMPARE(text.CharacterAt(3), 2u);
    QCOMPARE(text.Units(1, 5), 2u);
    QCOMPARE(text.Advance(1, 2), 5u);
}

void ViewTextTest::paragraphs() {
    ViewText text;
    text.Assign("eins zwei\r\n\r\ndrei\nvier");
    QCOMPARE(text.ParagraphEnd(0), 9u);
    QCOMPARE(text.ParagraphEnd(0, 5), 5u);  // no break before the limit
    QCOMPARE(text.ParagraphEnd(9), 9u);
    QCOMPARE(text.ParagraphEnd(11), 11u);  // the empty paragraph
    QCOMPARE(text.ParagraphEnd(13), 17u);
    QCOMPARE(text.ParagraphEnd(18), text.size());
    QCOMPARE(text.ParagraphStart(9), 0u);
    QCOMPARE(text.ParagraphStart(11), 11u);
    QCOMPARE(text.ParagraphStart(16), 13u);
    QCOMPARE(text.ParagraphStart(text.size()), 18u);
}

void ViewTextTest::words_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");  // a character position
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("nextWordFrom");  // what follows the next word's start

    QTest::newRow("in a word") << "null komma fünf" << 7 << "komma"
                               << "fünf";
    QTest::newRow("on an umlaut") << "null komma fünf" << 12 << "fünf"
                                  << "";
    QTest::newRow("on blanks") << "drei  vier" << 4 << "  "
                               << "vier";
    QTest::newRow("a number with its dots and comma") << "ist 1.234,5 groß" << 6 << "1.234,5"
                                                      << "groß";
    QTest::newRow("a dot after a word") << "dauern..." << 6 << "."
                                        << "..";
    QTest::newRow("a line break") << "eins\r\nzwei" << 4 << "\n"
                                  << "zwei";
    QTest::newRow("at the end") << "minus eins" << 10 << "eins"
                                << "";
}

void ViewTextTest::words() {
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(QString, word);
    QFETCH(QString, nextWordFrom);
    ViewText words;
    words.Assign(text.toStdString());
    const std::size_t place = words.ByteAt(static_cast<std::size_t>(at));
    QCOMPARE(words.Shown(words.WordStart(place), words.WordEnd(place)), word);
    QCOMPARE(words.Shown(words.NextWordStart(place), words.size()), nextWordFrom);
    if (word.front().isLetterOrNumber()) {
        QCOMPARE(words.PreviousWordStart(words.WordEnd(place)), words.WordStart(place));
    }
}

QTEST_APPLESS_MAIN(ViewTextTest)
#include "ViewTextTest.moc"
