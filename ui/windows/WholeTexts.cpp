#include "WholeTexts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cstddef>

#include "Limits.h"

namespace quorvel::ui {
namespace {

// The space a line edit keeps on either side of its text, inside the frame.
constexpr int kLineEditTextMargin = 2;
// What lies between a number field and its length when the labels are widened.
constexpr int kFieldToLabelGap = 2;

}  // namespace

QString LongestLengthCaption() {
    // The most digits a result has: a product of two of the longest numbers, or a quotient
    // with the most decimals. Grouping adds a dot to every three; a sign and a comma come on
    // top.
    const std::size_t digits = std::max(2 * kMaxFieldChars, kMaxFieldChars + kMaxDecimals);
    const std::size_t shown = digits + digits / 3 + 2;
    return QLatin1Char(' ') + QString(QString::number(shown).size(), QLatin1Char('8'));
}

void FitLimitField(QLineEdit* limit) {
    QStyleOptionFrame option;
    option.initFrom(limit);
    option.lineWidth = limit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, limit);
    const QMargins margins = limit->textMargins();
    const int text = limit->fontMetrics().horizontalAdvance(QString::number(kMaxDecimals)) +
                     2 * kLineEditTextMargin + margins.left() + margins.right() +
                     limit->style()->pixelMetric(QStyle::PM_TextCursorWidth) + 1;
    const QSize needed = limit->style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                          QSize(text, limit->height()), limit);
    if (needed.width() > limit->width()) limit->resize(needed.width(), limit->height());
}

void FitLengthLabels(const std::vector<QLabel*>& labels, const std::vector<QWidget*>& fields) {
    int leftmost = labels.front()->geometry().left();
    for (QLabel* label : labels) {
        const QMargins margins = label->contentsMargins();
        const int needed = label->fontMetrics().horizontalAdvance(LongestLengthCaption()) +
                           margins.left() + margins.right() + 2 * label->margin() +
                           std::max(0, label->indent()) + 1;
        QRect place = label->geometry();
        if (needed > place.width()) place.setLeft(place.right() + 1 - needed);
        label->setGeometry(place);
        leftmost = std::min(leftmost, place.left());
    }
    for (QWidget* field : fields) {
        QRect place = field->geometry();
        place.setRight(std::min(place.right(), leftmost - 1 - kFieldToLabelGap));
        field->setGeometry(place);
    }
}

}  // namespace quorvel::ui
