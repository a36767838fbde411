/*
 * Hands selected text to QClipboard, either whole or as a SelectionOffer that makes its text only
 * when asked. An offer calls make on every request until Keep copies the text once and drops make.
 * The clipboard owns the offer, so the returned QPointer turns null once the clipboard deletes it.
 */
#include "SelectionClipboard.h"

#include <QGuiApplication>
#include <utility>

namespace quorvel::ui {
namespace {

const QString kPlainText = QStringLiteral("text/plain");

}  // namespace

void PutSelectedText(const QString& text, QClipboard::Mode mode) {
    QGuiApplication::clipboard()->setText(text, mode);
}

bool HasSelectionBuffer() {
    return QGuiApplication::clipboard()->supportsSelection();
}

SelectionOffer::SelectionOffer(std::function<std::string()> make) : make_(std::move(make)) {}

void SelectionOffer::Keep() {
    if (!kept_) kept_ = make_();
    // After Keep the widget's callback is never called again; a second Keep finds kept_ set and
    // makes nothing.
    make_ = nullptr;
}

QStringList SelectionOffer::formats() const {
    return {kPlainText};
}

bool SelectionOffer::hasFormat(const QString& type) const {
    return type == kPlainText;
}

QVariant SelectionOffer::retrieveData(const QString& type, QMetaType /*preferred*/) const {
    if (type != kPlainText) return {};
    auto utf16 = [](const std::string& text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    if (kept_) return utf16(*kept_);
    // Made anew for each request, and not kept: the one who asked holds it afterwards.
    return make_ ? utf16(make_()) : QString();
}

QPointer<SelectionOffer> OfferSelectedText(std::function<std::string()> make) {
    auto* offer = new SelectionOffer(std::move(make));
    QGuiApplication::clipboard()->setMimeData(offer, QClipboard::Selection);
    return offer;
}

}  // namespace quorvel::ui
