// The line edit's text under random edits, against a plain list of UTF-16 units: positions
// and byte offsets agree wherever the walk to a position starts (a position inside a
// surrogate pair meaning the start of its character), and the word bounds land where the
// text view's byte-level ones do. The text keeps a gap where it was last edited; the checks
// that read it piece by piece leave the gap where it is, so they see the text across it.

#include <QTest>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "FieldText.h"
#include "ViewText.h"

using quorvel::ui::FieldText;
using quorvel::ui::ViewText;

namespace {

// Characters of one to four bytes, blanks, and what a number is made of.
const char* const kCharacters[] = {"7", "1", ".", ",", "-", " ", "a", "ä", "€", "\xF0\x9F\x98\x80"};

const char kEmoji[] = "\xF0\x9F\x98\x80";

// The units of one character: an emoji is two, the first holding no bytes of its own.
std::vector<std::string> Units(const char* character) {
    if (std::string_view(character) == kEmoji) return {"", kEmoji};
    return {character};
}

// Whether position falls between the two units of a surrogate pair.
bool InsidePair(const std::vector<std::string>& units, std::size_t position) {
    return position > 0 && position < units.size() && units[position - 1].empty();
}

std::string Joined(const std::vector<std::string>& characters, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += characters[i];
    return text;
}

}  // namespace

class FieldTextTest : public QObject {
    Q_OBJECT
  private slots:
    void randomEditsAgreeWithAListOfUnits();
    void piecesReadAcrossTheGapAgreeWithAString();
    void longEditsWidenAndGiveBackTheBuffer();
    void unitsCountedAsQStringCountsThem();
};

void FieldTextTest::randomEditsAgreeWithAListOfUnits() {
    std::mt19937 random(5);
    const auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    FieldText text;
    std::vector<std::string> model;
    for (int edit = 0; edit < 3'000; ++edit) {
        if (below(200) == 0) {
            // Now and then a whole new text, plain ASCII or not.
            model.assign(below(40), below(2) == 0 ? "7" : "ä");
            text.Assign(Joined(model, model.size()));
        } else {
            std::size_t position = below(model.size() + 1);
            position -= InsidePair(model, position);
            std::size_t count = below(std::min<std::size_t>(model.size() - position, 4) + 1);
            count += InsidePair(model, position + count);
            std::vector<std::string> insert;
            for (std::size_t i = below(4); i > 0; --i) {
                for (std::string& unit : Units(kCharacters[below(std::size(kCharacters))])) {
                    insert.push_back(std::move(unit));
                }
            }
            text.Replace(position, count, Joined(insert, insert.size()));
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(position),
                        model.begin() + static_cast<std::ptrdiff_t>(position + count));
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(position), insert.begin(),
                         insert.end());
        }
        QCOMPARE(text.size(), model.size());
        QCOMPARE(text.utf8(), Joined(model, model.size()));

        // A few positions in a row, near each other and far apart.
        ViewText words;
        words.Assign(text.utf8());
        for (int probe = 0; probe < 4; ++probe) {
            const std::size_t position = below(model.size() + 1);
            const std::size_t byte = Joined(model, position).size();
            QCOMPARE(text.ByteOf(position), byte);
            QCOMPARE(text.Slice(position, 2),
                     Joined(model, std::min(position + 2, model.size())).substr(byte));
            QCOMPARE(text.ByteOf(text.WordStart(position)), words.WordStart(byte));
            QCOMPARE(text.ByteOf(text.WordEnd(position)), words.WordEnd(byte));
            QCOMPARE(text.ByteOf(text.NextWordStart(position)), words.NextWordStart(byte));
            QCOMPARE(text.ByteOf(text.PreviousWordStart(position)), words.PreviousWordStart(byte));
        }
    }
}

// Edits anywhere, each read back only in pieces (slices short and long, byte offsets, code
// points, word bounds), and the whole text now and then.
void FieldTextTest::piecesReadAcrossTheGapAgreeWithAString() {
    std::mt19937 random(17);
    const auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    FieldText text;
    std::vector<std::string> model;
    for (int edit = 0; edit < 4'000; ++edit) {
        std::size_t position = below(model.size() + 1);
        position -= InsidePair(model, position);
        // Mostly typing and deleting near each other, now and then far away or much at once.
        const std::size_t most = below(10) == 0 ? model.size() - position : 3;
        std::size_t count = below(std::min(model.size() - position, most) + 1);
        count += InsidePair(model, position + count);
        std::vector<std::string> insert;
        for (std::size_t i = below(10) == 0 ? below(300) : below(4); i > 0; --i) {
            for (std::string& unit : Units(kCharacters[below(std::size(kCharacters))])) {
                insert.push_back(std::move(unit));
            }
        }
        if (below(20) == 0 && !model.empty()) {
            // A piece of the text itself, as a drag inside the field moves one.
            std::size_t start = below(model.size());
            start -= InsidePair(model, start);
            std::size_t end = std::min(model.size(), start + below(50));
            end += InsidePair(model, end);
            insert.assign(model.begin() + static_cast<std::ptrdiff_t>(start),
                          model.begin() + static_cast<std::ptrdiff_t>(end));
            text.Replace(position, count, text.Slice(start, end - start));
        } else {
            text.Replace(position, count, Joined(insert, insert.size()));
        }
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(position),
                    model.begin() + static_cast<std::ptrdiff_t>(position + count));
        model.insert(model.begin() + static_cast<std::ptrdiff_t>(position), insert.begin(),
                     insert.end());

        const std::string whole = Joined(model, model.size());
        QCOMPARE(text.size(), model.size());
        QCOMPARE(text.bytes(), whole.size());
        ViewText words;
        words.Assign(whole);
        for (int probe = 0; probe < 4; ++probe) {
            const std::size_t at = below(model.size() + 1);
            const std::size_t byte = Joined(model, at).size();
            QCOMPARE(text.ByteOf(at), byte);
            const std::size_t length = below(3) == 0 ? below(model.size() + 1) : below(3);
            QCOMPARE(text.Slice(at, length),
                     Joined(model, std::min(at + length, model.size())).substr(byte));
            if (byte < whole.size()) {
                std::size_t next = byte;
                const char32_t code = text.Decode(next);
                QCOMPARE(next - byte, model[at].empty() ? 4 : model[at].size());
                std::size_t back = next;
                QCOMPARE(text.DecodeBefore(back), code);
                QCOMPARE(back, byte);
            }
            QCOMPARE(text.ByteOf(text.WordStart(at)), words.WordStart(byte));
            QCOMPARE(text.ByteOf(text.WordEnd(at)), words.WordEnd(byte));
            QCOMPARE(text.ByteOf(text.NextWordStart(at)), words.NextWordStart(byte));
            QCOMPARE(text.ByteOf(text.PreviousWordStart(at)), words.PreviousWordStart(byte));
        }
        if (edit % 64 == 0) QCOMPARE(text.utf8(), whole);
        // Keeps the text at a few thousand characters.
        if (model.size() > 3'000) {
            model.resize(1'000 - InsidePair(model, 1'000));
            text.Replace(model.size(), text.size() - model.size(), {});
        }
    }
}

// Edits longer than the gap's room widen the buffer, and a text cut to a small part of it
// gives the rest back; the text stays whole through both.
void FieldTextTest::longEditsWidenAndGiveBackTheBuffer() {
    const std::string digits(1'000'000, '7');
    const std::string letters(300'000, 'a');
    std::string model = digits;
    FieldText text;
    text.Assign(digits);
    const struct {
        std::size_t position;
        std::size_t count;
        std::string insert;
    } edits[] = {
        {500'000, 0, "1"},          // into the room the text came with
        {100, 0, letters},          // wider than the gap, far from it
        {1'200'000, 10, "ä€"},      // near the end
        {0, 1'250'000, ""},         // most of the text removed
        {10, 0, kEmoji},            // then typing again
        {0, 0, letters + letters},  // and the buffer widened once more
    };
    for (const auto& [position, count, insert] : edits) {
        text.Replace(position, count, insert);
        const std::size_t from = quorvel::ui::FirstUnits(model, position).size();
        const std::size_t bytes = quorvel::ui::FirstUnits(model.substr(from), count).size();
        model.replace(from, bytes, insert);
        QCOMPARE(text.bytes(), model.size());
        QCOMPARE(text.Slice(0, 20), quorvel::ui::FirstUnits(model, 20));
        QCOMPARE(text.utf8(), model);
    }
}

// Texts of every length up to a few blocks of 32 bytes, runs of digits with other characters
// strewn at any offset, so that every character falls into a block of ASCII, a mixed block
// and the tail behind the blocks: the count agrees with QString's.
void FieldTextTest::unitsCountedAsQStringCountsThem() {
    std::mt19937 random(23);
    const auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    for (int sample = 0; sample < 5'000; ++sample) {
        std::string text;
        const std::size_t characters = below(160);
        const std::size_t strewn = below(4) == 0 ? 1 : 1 + below(8);
        for (std::size_t i = 0; i < characters; ++i) {
            text += below(strewn) == 0 ? kCharacters[below(std::size(kCharacters))] : "7";
        }
        const auto expected = static_cast<std::size_t>(QString::fromUtf8(text).size());
        QCOMPARE(quorvel::ui::Utf16Length(text), expected);
        FieldText field;
        field.Assign(text);
        QCOMPARE(field.size(), expected);
    }
}

QTEST_APPLESS_MAIN(FieldTextTest)
#include "FieldTextTest.moc"
