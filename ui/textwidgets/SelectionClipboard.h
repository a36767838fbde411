#pragma once
// Where a text widget's selection goes: the clipboard on Ctrl+C, and on X11 the primary
// selection whenever the user selects, for a middle click elsewhere.

#include <QClipboard>
#include <QMimeData>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace quorvel::ui {

// Puts a selected text on the clipboard, or into the X11 selection with QClipboard::Selection.
void PutSelectedText(const QString& text, QClipboard::Mode mode);

// Whether the platform keeps an X11 selection. Widgets ask before they make the selected
// text, which costs time for a long selection.
bool HasSelectionBuffer();

// A selection in the X11 selection whose text is made only when a middle click or another
// program asks for it, so that selecting millions of characters, key by key, costs nothing
// until then. The widget calls Keep before its text changes or it goes, so that the offer
// goes on holding what was selected, as a text put there whole would.
class SelectionOffer : public QMimeData {
    Q_OBJECT
  public:
    // make returns the selected text as UTF-8.
    explicit SelectionOffer(std::function<std::string()> make);
    // Copies the text now, as UTF-8, while the widget still holds it.
    void Keep();

    QStringList formats() const override;
    bool hasFormat(const QString& type) const override;

  protected:
    QVariant retrieveData(const QString& type, QMetaType preferred) const override;

  private:
    std::function<std::string()> make_;
    std::optional<std::string> kept_;
};

// Puts an offer of the selection make returns into the X11 selection; it lives while the
// selection holds it.
QPointer<SelectionOffer> OfferSelectedText(std::function<std::string()> make);

}  // namespace quorvel::ui
