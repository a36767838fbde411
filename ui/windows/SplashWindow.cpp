/*
 * Builds the splash window from its twips table: a boxed frame holds the labels and the logo,
 * which are placed relative to it, and a single-shot timer starts in the constructor. SetCaptions
 * fills the labels from UTF-8 texts and then sizes the three large labels to their text.
 * ShowCentred places, shows and focuses the window. The window closes on the timer, on any key
 * press that is not a modifier alone, and on a left press and release that both land on the
 * frame's bare area; pressedOnFrame_ carries the press across to the release. With
 * WA_DeleteOnClose, each close also deletes the window.
 */
#include "SplashWindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include "Fonts.h"
#include "Pictures.h"
#include "ShownText.h"
#include "SplashLayout.h"

namespace quorvel::ui {
namespace {

// Holding only Shift, Ctrl, Alt, Meta or AltGr leaves the splash open.
bool IsModifierOnly(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

}  // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QString::fromLatin1(kSplashClient.name));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(WindowFont());
    setFocusPolicy(Qt::StrongFocus);
    // 7380 x 4245 twips round to 492 x 283 pixels: (7380 + 7) / 15 = 492 and (4245 + 7) / 15 =
    // 283.
    setFixedSize(ToPixels(kSplashClient).size());
    setWindowIcon(ProgramIcon());

    frame1_ = new QFrame(this);
    Place(frame1_, kSplashFrame);
    frame1_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // The filter receives the frame's mouse events, which eventFilter uses to close on a click.
    frame1_->installEventFilter(this);

    // AddLabel parents each label to frame1_, so the frame must exist before the first call and
    // the table's twips count from the frame.
    lblCompanyProduct_ = AddLabel("lblCompanyProduct", ArialFont(15.75, true));
    lblProductName_ = AddLabel("lblProductName", ArialFont(24, true));
    lblVersion_ = AddLabel("lblVersion", ArialFont(12, true));
    // FitToText keeps the right edge in place only for a label whose alignment includes
    // AlignRight.
    lblVersion_->setAlignment(Qt::AlignRight | Qt::AlignTop);

    auto* logo = new QLabel(frame1_);
    Place(logo, PlaceOf(kSplashControls, "imgLogo"));
    // The picture is drawn at the size Place has just given the logo, so Place must come first.
    logo->setPixmap(PictureFor(logo, "quorvel", logo->size()));
    logo->setScaledContents(true);

    QLabel* copyright = AddLabel("lblCopyright", ArialFont(8.25));
    copyright->setText(QString::fromUtf8(kSplashCopyrightHeading));
    lblCompany_ = AddLabel("lblCompany", ArialFont(8.25));
    lbWeb_ = AddLabel("lbWeb", WindowFont());

    // The timer is a child of the window, so it goes when the window is deleted. It fires 3000 ms
    // after construction, whether or not ShowCentred has run.
    tmSplashtimer_ = new QTimer(this);
    tmSplashtimer_->setObjectName(QStringLiteral("tmSplashtimer"));
    tmSplashtimer_->setSingleShot(true);
    tmSplashtimer_->setInterval(kSplashTimerMs);
    connect(tmSplashtimer_, &QTimer::timeout, this, &SplashWindow::OnTimer);
    tmSplashtimer_->start();
}

QLabel* SplashWindow::AddLabel(const char* name, const QFont& font) {
    auto* label = new QLabel(frame1_);
    Place(label, PlaceOf(kSplashControls, name));
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Example: lblVersion starts at x 394 with width 59, so right() is 452; if adjustSize makes it 70
// wide, it moves to 452 - 70 + 1 = 383, and its right edge stays at 452.
void SplashWindow::FitToText(QLabel* label) {
    const QRect before = label->geometry();
    label->adjustSize();
    if (label->alignment() & Qt::AlignRight) {
        label->move(before.right() - label->width() + 1, before.top());
    }
}

// The texts are set before fitting so that adjustSize measures the new text; lblCompany_ and
// lbWeb_ keep their table sizes.
void SplashWindow::SetCaptions(const SplashCaptions& captions) {
    lblCompany_->setText(ShownText(captions.lblCompany));
    lblCompanyProduct_->setText(ShownText(captions.lblCompanyProduct));
    lblProductName_->setText(ShownText(captions.lblProductName));
    lblVersion_->setText(ShownText(captions.lblVersion));
    lbWeb_->setText(ShownText(captions.lbWeb));
    FitToText(lblCompanyProduct_);
    FitToText(lblProductName_);
    FitToText(lblVersion_);
}

void SplashWindow::ShowCentred() {
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // Centring the frame rectangle and moving to its top-left puts the whole window, frame
    // included, in the middle of the screen.
    QRect area = frameGeometry();
    area.moveCenter(screen->geometry().center());
    move(area.topLeft());
    show();
    raise();
    // Activation and focus send the first key press to this window, where event() can catch it.
    activateWindow();
    setFocus();
}

bool SplashWindow::event(QEvent* event) {
    // The window sees every key before its controls, Tab included.
    if (event->type() == QEvent::KeyPress &&
        !IsModifierOnly(static_cast<QKeyEvent*>(event)->key())) {
        // Returning true stops the key here, so no control acts on it after the close.
        close();
        return true;
    }
    return QWidget::event(event);
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != frame1_) return QWidget::eventFilter(watched, event);
    // Clicks on the labels and the logo pass on to the frame; only its own area counts.
    auto onFrameItself = [this](QEvent* event) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        // childAt gives nullptr only where no label or logo lies under the point.
        return mouse->button() == Qt::LeftButton && frame1_->rect().contains(at) &&
               frame1_->childAt(at) == nullptr;
    };
    if (event->type() == QEvent::MouseButtonPress) {
        // A release closes the window only if the press also landed on bare frame, so a drag from
        // a label onto the frame does nothing.
        pressedOnFrame_ = onFrameItself(event);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (pressedOnFrame_ && onFrameItself(event)) close();
        pressedOnFrame_ = false;
    }
    // The event is never swallowed; the frame still gets it.
    return QWidget::eventFilter(watched, event);
}

void SplashWindow::OnTimer() {
    close();
}

}  // namespace quorvel::ui
