#pragma once
// The style of the option buttons and check boxes.

class QStyle;

namespace quorvel::ui {

// A 13-pixel indicator and a 2-pixel gap before the caption, so that each caption fits the
// width its control has in the layout. Follows the application's style; owned by the
// application.
QStyle* CompactIndicatorStyle();

}  // namespace quorvel::ui
