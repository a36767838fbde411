/*
 * Gives the number fields and the words box file actions: context-menu entries to load a number
 * from a file or save the shown text, and dropping a local file onto a number field. Each menu is
 * built fresh from the widget's standard menu when requested. Its entries open a non-modal file
 * dialog whose chosen path goes to LoadInto or Save. Failures appear through ShowWarning under the
 * name "fileMessage". A read-only field gets a disabled load entry, refused drops and no load.
 */
#include "NumberFileActions.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <functional>
#include <string>

#include "LongLineEdit.h"
#include "LongTextView.h"
#include "NumberFiles.h"
#include "Warning.h"

namespace quorvel::ui {
namespace {

constexpr const char* kLoadEntry = "Aus Datei laden …";
constexpr const char* kSaveEntry = "In Datei speichern …";
const QString kFileTypes = QStringLiteral("Textdateien (*.txt);;Alle Dateien (*)");

// Tells the user what went wrong, without waiting for the answer.
// Opens Qt's file dialog over widget; chosen runs with the path the user picks.
void AskForFile(QWidget* widget, bool saving, std::function<void(const QString&)> chosen) {
    // open() returns at once; because widget is the connection's context, chosen never runs if
    // widget is destroyed before a file is picked.
    auto* dialog = new QFileDialog(
        widget->window(),
        QString::fromUtf8(saving ? "Text in Datei speichern" : "Zahl aus Datei laden"), QString(),
        kFileTypes);
    dialog->setObjectName(QStringLiteral("fileDialog"));
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a new file; loading accepts only an existing one.
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::fileSelected, widget, std::move(chosen));
    dialog->open();
}

void Save(QWidget* widget, const std::string& text, const QString& path) {
    // An empty result means the save succeeded; anything else is the message to show.
    const QString failure = SaveText(path, text);
    if (!failure.isEmpty()) ShowWarning(widget, failure, QStringLiteral("fileMessage"));
}

// The first local file among what is dragged, or an empty path.
QString DraggedFile(const QMimeData* data) {
    // An empty path makes the filter leave the event to the field.
    if (data == nullptr || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) return url.toLocalFile();
    }
    return {};
}

// Takes drops of files onto a number field; dropped text is left to the field.
class FileDrops : public QObject {
  public:
    explicit FileDrops(LongLineEdit* field) : QObject(field), field_(field) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched != field_ ||
            (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
            return false;
        // The drag-enter and drag-move events derive from QDropEvent, so one cast serves all three
        // types.
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DraggedFile(drop->mimeData());
        if (path.isEmpty()) return false;
        // Ignoring and returning true refuses the file without letting the field accept the drop
        // itself.
        if (field_->isReadOnly()) {
            drop->ignore();
            return true;
        }
        // The file must also be accepted on enter and move, or the Drop never arrives; only the
        // Drop loads.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (type == QEvent::Drop) LoadInto(field_, path);
        return true;
    }

  private:
    LongLineEdit* field_;
};

// Serves both widget kinds through their utf8(); the text is read when the path is chosen, so the
// saved text is what the box shows then.
template <typename Box>
void AddSaveEntry(QMenu* menu, Box* box) {
    QAction* save = menu->addAction(QString::fromUtf8(kSaveEntry));
    save->setObjectName(QStringLiteral("saveToFile"));
    QObject::connect(save, &QAction::triggered, box, [box] {
        AskForFile(box, true, [box](const QString& path) { Save(box, box->utf8(), path); });
    });
}

}  // namespace

void LoadInto(LongLineEdit* field, const QString& path) {
    // Checked again here because the field may have turned read-only while the dialog was open.
    if (field->isReadOnly()) return;
    // On failure the field keeps its text.
    LoadedNumber loaded = LoadNumber(path, static_cast<std::size_t>(field->maxLength()));
    if (!loaded.failure.isEmpty()) {
        ShowWarning(field, loaded.failure, QStringLiteral("fileMessage"));
        return;
    }
    field->setUtf8(std::move(loaded.text));
}

void OfferFiles(LongLineEdit* field, bool saving) {
    // The custom policy makes Qt emit customContextMenuRequested instead of showing its own menu.
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        field, &QWidget::customContextMenuRequested, field, [field, saving](QPoint at) {
            QMenu* menu = field->createStandardContextMenu();
            menu->addSeparator();
            QAction* load = menu->addAction(QString::fromUtf8(kLoadEntry));
            load->setObjectName(QStringLiteral("loadFromFile"));
            // The enabled state reflects the read-only state at the moment the menu opens.
            load->setEnabled(!field->isReadOnly());
            QObject::connect(load, &QAction::triggered, field, [field] {
                AskForFile(field, false, [field](const QString& path) { LoadInto(field, path); });
            });
            if (saving) AddSaveEntry(menu, field);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(field->mapToGlobal(at));
        });
    field->setAcceptDrops(true);
    // The filter is the field's child and is deleted with it.
    field->installEventFilter(new FileDrops(field));
}

// The words box gets only the save entry; it takes neither loads nor drops.
void OfferSaving(LongTextView* box) {
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, box, [box](QPoint at) {
        QMenu* menu = box->createStandardContextMenu();
        menu->addSeparator();
        AddSaveEntry(menu, box);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(box->mapToGlobal(at));
    });
}

}  // namespace quorvel::ui
