/*
 * Writes the product constants into the main window's model and into the splash and About windows;
 * each window's own SetCaptions places them in its controls.
 */
#include "Captions.h"

#include "AboutWindow.h"
#include "ProductTexts.h"
#include "SplashWindow.h"

namespace quorvel::ui {

void SetCaptions(MainWindowModel& frm, SplashWindow* splash, AboutWindow* about) {
    // The main window's title only goes into the model; the widgets show it once the model is
    // written back to them.
    frm.frm.Caption = product::kTitle;
    // Either window may be nullptr and is then left out.
    if (splash != nullptr) {
        splash->SetCaptions({.lblCompany = product::kAuthorLine,
                             .lblCompanyProduct = product::kCompany,
                             .lblProductName = product::kTitle,
                             .lblVersion = product::kVersion,
                             .lbWeb = product::kWebAddress});
    }
    if (about != nullptr) {
        about->SetCaptions({.caption = product::kTitle,
                            .lblTitle = product::kAboutTitle,
                            .lblVersion = product::kVersion,
                            .lblDisclaimer = product::kDisclaimer,
                            .lblDescription = product::kDescription});
    }
}

}  // namespace quorvel::ui
