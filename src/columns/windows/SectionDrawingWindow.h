#pragma once
// The section drawing window: one picture in which a column section is drawn to scale with its bars.
// It has no drawing code of its own: the module that shows it clears the picture, shows the window,
// draws and puts the fill style back to transparent. It centres itself when it loads and unloads when
// it is closed, so the next use opens it centred again.

#include "columns/core/SectionDrawing.h"
#include "toolkit/Toolkit.h"

namespace zirta::columns {

class Form12c : public ui::Form {
public:
    explicit Form12c(ui::Application& app);

    ui::PictureBox Picture1{*this, "Picture1"};

    void Form_Load() override;

    // Outlines with the transparent fill, then the bars with the solid fill, then transparent again.
    void desenha(const DesenhoSecao& d);
};

} // namespace zirta::columns
