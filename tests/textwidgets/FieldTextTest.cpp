// The line edit's text under random edits, against a plain list of UTF-16 units: positions
// and byte offsets agree wherever the walk to a position starts (a position inside a
// surrogate pair meaning the start of its character), and the word bounds land where the
// text view's byte-level ones do.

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

QTEST_APPLESS_MAIN(FieldTextTest)
#include "FieldTextTest.moc"
