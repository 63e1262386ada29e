#pragma once
// The tip of the day: one tip on using the program, chosen at random each time the window opens,
// in a small bar near the lower right corner of the screen.

#include "toolkit/Toolkit.h"

#include <array>
#include <string>

namespace zirta::app {

class FormTip : public ui::Form {
public:
    explicit FormTip(ui::Application& app);

    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command1{*this, "Command1"};

    void Form_Load() override;

    // The tips read (entries 1 to 20; the file fills the first eleven).
    const std::string& dica(int i) const { return Dica.at(static_cast<std::size_t>(i)); }
    // The number of the tip on show (0 when none).
    int dicaAtual() const { return k_; }

private:
    static constexpr const char* kArquivo = "C:\\ZIRTA\\AJUDA\\Tipofday.txt";
    static constexpr int kNumeroDeDicas = 11;
    std::array<std::string, 21> Dica{};
    int k_ = 0;
};

} // namespace zirta::app
