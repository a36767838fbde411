/*
 * Builds the About dialog from its twips layout table. The constructor places an icon, four labels
 * and two buttons by name, and SetCaptions later fills the texts and widens the version label.
 * paintEvent draws the layout's divider lines over the dialog, and the system information button
 * passes the platform access it was given on to the platform layer. SetCaptions needs the
 * constructor to have run first, because it writes into the labels the constructor created.
 */
#include "AboutWindow.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "AboutLayout.h"
#include "Fonts.h"
#include "Pictures.h"
#include "ShownText.h"
#include "SysInfo.h"

namespace quorvel::ui {

// CustomizeWindowHint makes the listed hints the only ones, so the title bar offers just the title
// and the close button; the fixed-size hint goes with setFixedSize below.
AboutWindow::AboutWindow(platform::SystemAccess& system, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      system_(system) {
    setObjectName(QString::fromLatin1(kAboutClient.name));
    setFont(WindowFont());
    // Not modal, so the main window stays usable while the About window is open.
    setModal(false);
    // The layout's client rectangle gives both the fixed size and the place on screen.
    const QRect area = ToPixels(kAboutClient);
    setFixedSize(area.size());
    move(area.topLeft());

    auto* icon = new QLabel(this);
    Place(icon, PlaceOf(kAboutControls, "picIcon"));
    icon->setPixmap(PictureFor(icon, "quorvel", kIconSize));
    icon->adjustSize();  // the picture box takes the size of its picture

    lblTitle_ = AddLabel("lblTitle", true);
    // The version label keeps the palette's text colour and is set to one line, which SetCaptions
    // may widen instead of wrapping.
    lblVersion_ = AddLabel("lblVersion", false);
    lblVersion_->setWordWrap(false);
    lblDescription_ = AddLabel("lblDescription", true);
    lblDisclaimer_ = AddLabel("lblDisclaimer", true);

    auto* ok = new QPushButton(QString::fromUtf8(about_texts::kOK), this);
    Place(ok, PlaceOf(kAboutControls, "cmdOK"));
    ok->setDefault(true);  // Enter; Esc closes the dialog as its cancel button
    auto* sysInfo = new QPushButton(QString::fromUtf8(about_texts::kSysInfo), this);
    Place(sysInfo, PlaceOf(kAboutControls, "cmdSysInfo"));
    // Without auto-default, focusing this button does not take over Enter, which stays with OK.
    sysInfo->setAutoDefault(false);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(sysInfo, &QPushButton::clicked, this, &AboutWindow::OnSysInfoClick);
}

QLabel* AboutWindow::AddLabel(const char* name, bool blackText) {
    auto* label = new QLabel(this);
    Place(label, PlaceOf(kAboutControls, name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    // Only the label's WindowText colour is overridden; every other colour comes from the style.
    if (blackText) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    return label;
}

void AboutWindow::SetCaptions(const AboutCaptions& captions) {
    setWindowTitle(QString::fromUtf8(captions.caption));
    lblTitle_->setText(ShownText(captions.lblTitle));
    lblVersion_->setText(ShownText(captions.lblVersion));
    // A version text longer than the label's width widens it to the right, where nothing
    // else stands.
    const int versionWidth = std::max(ToPixels(PlaceOf(kAboutControls, "lblVersion")).width(),
                                      lblVersion_->sizeHint().width());
    // Example: designed width 100 px, hint 160 px, label at x 90, dialog 220 px wide: max(100,
    // 160) = 160, then min(160, 220 - 90) = 130, so the label ends at the dialog's right edge.
    lblVersion_->resize(std::min(versionWidth, width() - lblVersion_->x()), lblVersion_->height());
    lblDisclaimer_->setText(ShownText(captions.lblDisclaimer));
    lblDescription_->setText(ShownText(captions.lblDescription));
}

void AboutWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    for (const TwipsLine& line : kAboutLines) {
        const int y = ToPixels(line.y);
        // A QRect made from two points includes both ends, so the adjustment makes the line
        // widthPixels rows tall starting at y: 1 gives one row, 2 gives rows y and y+1.
        painter.fillRect(QRect(QPoint(ToPixels(line.x1), y), QPoint(ToPixels(line.x2), y))
                             .adjusted(0, 0, 0, line.widthPixels - 1),
                         QColor(line.grey, line.grey, line.grey));
    }
}

void AboutWindow::OnSysInfoClick() {
    // system_ is the reference given to the constructor, so the object behind it must outlive this
    // dialog.
    platform::StartSysInfo(system_);
}

}  // namespace quorvel::ui
