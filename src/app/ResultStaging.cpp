/*
 * Holds back a calculation's output until all of it is known to fit, then writes the whole or
 * nothing. The staging calls append steps to one list, and asking for a receiving window adds a
 * trial holder beside it. Both grava and gravaSeCouber go through gasta, which measures with
 * cabem, on success keeps the windows and replays the steps, and either way empties both lists.
 * One of the two must be called before the writer is destroyed, even when nothing was staged, or
 * the destructor throws.
 */
#include "app/ResultStaging.h"

#include "app/ModuleWindow.h"
#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

namespace zirta::app {

namespace {

// One observer shared by all writers, empty until observa sets it; cabem tests it before each
// call, so setting an empty function switches it off.
EscritaDeResultados::Observador& observador()
{
    static EscritaDeResultados::Observador o;
    return o;
}

} // namespace

std::string textoPorExtenso(double x)
{
    std::string texto = ui::plainText(x);
    // The size test spares large values: 1E-30 is too long and below 1, so it is rounded, while
    // 1E+45 keeps its 46 digits and cabe then refuses it.
    if (ui::charCount(texto) > static_cast<std::size_t>(kCaracteresPorExtenso) && std::fabs(x) < 1)
        return ui::ArredondaResultado(x);
    return texto;
}

bool cabe(const LugarResultado& lugar, std::string_view texto)
{
    if (!lugar.controle)
        return true;
    const ui::Application& app = lugar.controle->app();
    const double pixel = app.screen().twipsPerPixelX;
    if (const auto* grade = dynamic_cast<const ui::Grid*>(lugar.controle))
        return ui::textStandsWhole(app.textMetrics(), grade->font(), texto, grade->colWidth(lugar.coluna), 3, pixel);
    const auto* caixa = dynamic_cast<const ui::TextBox*>(lugar.controle);
    if (!caixa)
        return true;
    // Decided by length alone, before the MaxLength and ink tests, so a box written in full never
    // reaches them.
    if (caixa->writtenInFull())
        return lugar.grandeza == Grandeza::Eco ||
               ui::charCount(texto) <= static_cast<std::size_t>(kCaracteresPorExtenso);
    // A box that keeps MaxLength characters of a program text would show another number.
    if (caixa->maxLength() > 0 && ui::charCount(texto) > static_cast<std::size_t>(caixa->maxLength()))
        return false;
    return ui::textStandsWhole(app.textMetrics(), caixa->font(), texto, caixa->width(), 4, pixel);
}

// ---------------------------------------------------------------------------------------------

JanelaEmEnsaio::JanelaEmEnsaio(ui::Application& app, std::string_view nome) : app_(app), nome_(nome)
{
    if (!app_.isRegistered(nome_))
        return;
    // Both facts are taken before load, which may itself show or hide windows. A second holder for
    // the same name finds the window loaded and leaves it alone, so only the first one unloads it.
    carregadaAntes_ = app_.isLoaded(nome_);
    for (const ui::Form* f : app_.zOrder())
        antes_.push_back(f->name());
    janela_ = &app_.load(nome_);
}

JanelaEmEnsaio::~JanelaEmEnsaio()
{
    if (!janela_ || mantida_ || carregadaAntes_)
        return;
    app_.unload(nome_);
    // The windows on show before the trial, as they stood: a window its loading showed goes, one it
    // hid comes back, and the order from back to front is the order before.
    auto naTela = [this] {
        std::vector<std::string> nomes;
        for (const ui::Form* f : app_.zOrder())
            nomes.push_back(f->name());
        return nomes;
    };
    std::vector<std::string> agora = naTela();
    if (agora == antes_)
        return;
    for (const std::string& nome : agora)
        if (std::find(antes_.begin(), antes_.end(), nome) == antes_.end())
            if (ui::Form* f = app_.find(nome))
                app_.hide(*f);
    agora = naTela();
    // Example: A, B before and A, C now. C was hidden above, leaving A; the match stops at index
    // 1, and showing B gives A, B again. From the first mismatch on, even windows still visible
    // are shown again, to rebuild the order.
    std::size_t i = 0;
    while (i < antes_.size() && i < agora.size() && antes_[i] == agora[i])
        ++i;
    for (; i < antes_.size(); ++i)
        if (ui::Form* f = app_.find(antes_[i]))
            app_.show(*f);
}

// ---------------------------------------------------------------------------------------------

// One step of a writing: a text into its place, a drawing on its picture, or another change.
struct EscritaDeResultados::Passo {
    enum class Tipo { Texto, Desenho, Acao };
    Tipo tipo = Tipo::Acao;
    // A text.
    ui::Control* alvo = nullptr;
    // Where the text is measured; its control pointer is const, so alvo holds the same control for
    // writing.
    LugarResultado lugar;
    int linha = 0;
    // A drawing, on one picture or on two (then the second canvas is the second picture's).
    ui::PictureBox* figura = nullptr;
    ui::PictureBox* segunda = nullptr;
    DesenhoDuplo desenha;
    bool desenhaAoGravar = true;
    Valores valores = Valores::Inteiros;
    // Another change.
    std::function<void()> faz;

    // Runs the drawing on throw-away canvases. The callback runs again when the picture is
    // written, so the trial only holds if both runs draw the same thing. With one picture, both
    // arguments are the same canvas.
    bool desenhoCabe() const
    {
        auto a = ui::trialCanvas(figura->canvas());
        auto b = segunda ? ui::trialCanvas(segunda->canvas()) : nullptr;
        desenha(*a, b ? *b : *a);
        const bool inteiros = ui::standsWhole(*a) && (!b || ui::standsWhole(*b));
        return inteiros && (valores == Valores::Inteiros ||
                            (ui::marksUnderValues(*a).empty() && (!b || ui::marksUnderValues(*b).empty())));
    }
    void desenhaNaFigura() const { desenha(figura->canvas(), segunda ? segunda->canvas() : figura->canvas()); }
};

// The count taken here is a baseline: a writer created while another exception is unwinding can
// still tell whether a new one has started since.
EscritaDeResultados::EscritaDeResultados(ui::Form& modulo)
    : modulo_(modulo), excecoesAoCriar_(std::uncaught_exceptions())
{
}

EscritaDeResultados::~EscritaDeResultados() noexcept(false)
{
    // A path that returns between the staging and `grava` would leave the results unwritten and
    // the user without the refusal: said here, in every test and run of the random user, rather
    // than met as a button that does nothing. An exception already on its way out goes on alone.
    if (!pendente_ || std::uncaught_exceptions() > excecoesAoCriar_)
        return;
    solta();
    throw std::logic_error("results staged on '" + modulo_.name() +
                           "' were neither written nor refused: a path returns before grava");
}

// The lookup has already failed by here; the registration test only picks which cause to name. The
// exception thrown keeps the writer's destructor from throwing a second one.
void EscritaDeResultados::janelaInvalida(std::string_view nome) const
{
    const std::string n(nome);
    if (!modulo_.app().isRegistered(n))
        throw std::logic_error("results staging on '" + modulo_.name() + "': no window registered under the name '" +
                               n + "'");
    throw std::logic_error("results staging on '" + modulo_.name() + "': window '" + n +
                           "' is not of the requested type");
}

void EscritaDeResultados::observa(Observador o) { observador() = std::move(o); }

ui::Form* EscritaDeResultados::janela(std::string_view nome)
{
    pendente_ = true;
    janelas_.push_back(std::make_unique<JanelaEmEnsaio>(modulo_.app(), nome));
    return janelas_.back()->janela();
}

void EscritaDeResultados::caixa(ui::TextBox& caixa, std::string texto, Grandeza grandeza)
{
    pendente_ = true;
    Passo p;
    p.tipo = Passo::Tipo::Texto;
    p.alvo = &caixa;
    p.lugar = {&caixa, -1, grandeza, std::move(texto)};
    passos_.push_back(std::move(p));
}

void EscritaDeResultados::celula(ui::Grid& grade, int linha, int coluna, std::string texto, Grandeza grandeza)
{
    pendente_ = true;
    Passo p;
    p.tipo = Passo::Tipo::Texto;
    p.alvo = &grade;
    p.lugar = {&grade, coluna, grandeza, std::move(texto)};
    p.linha = linha;
    passos_.push_back(std::move(p));
}

namespace {

EscritaDeResultados::DesenhoDuplo numaFigura(std::function<void(ui::Canvas&)> desenha)
{
    return [desenha = std::move(desenha)](ui::Canvas& c, ui::Canvas&) { desenha(c); };
}

} // namespace

void EscritaDeResultados::desenho(ui::PictureBox& figura, std::function<void(ui::Canvas&)> desenha, Valores valores)
{
    // Passes the picture twice to reuse the two-picture overload, then clears segunda; otherwise
    // the drawing would get two trial canvases and be reported twice to the observer.
    desenho(figura, figura, numaFigura(std::move(desenha)));
    passos_.back().segunda = nullptr;
    passos_.back().valores = valores;
}

void EscritaDeResultados::ensaio(ui::PictureBox& figura, std::function<void(ui::Canvas&)> desenha)
{
    desenho(figura, std::move(desenha));
    passos_.back().desenhaAoGravar = false;
}

void EscritaDeResultados::desenho(ui::PictureBox& primeira, ui::PictureBox& segunda, DesenhoDuplo desenha)
{
    pendente_ = true;
    Passo p;
    p.tipo = Passo::Tipo::Desenho;
    p.figura = &primeira;
    p.segunda = &segunda;
    p.desenha = std::move(desenha);
    passos_.push_back(std::move(p));
}

void EscritaDeResultados::ensaio(ui::PictureBox& primeira, ui::PictureBox& segunda, DesenhoDuplo desenha)
{
    desenho(primeira, segunda, std::move(desenha));
    passos_.back().desenhaAoGravar = false;
}

void EscritaDeResultados::acao(std::function<void()> faz)
{
    pendente_ = true;
    Passo p;
    // The step keeps its default type, Acao. An action is not measured and runs after all
    // measuring, so a column widened here does not help a text staged later to fit.
    p.faz = std::move(faz);
    passos_.push_back(std::move(p));
}

bool EscritaDeResultados::cabem() const
{
    bool cabem = true;
    for (const Passo& p : passos_) {
        if (p.tipo == Passo::Tipo::Texto) {
            if (observador())
                observador()(p.lugar);
            // cabe stands first so that every text is measured even after one has failed; a
            // drawing's trial, with the operands the other way round, is skipped once something
            // has not fitted.
            cabem = cabe(p.lugar, p.lugar.texto) && cabem;
        } else if (p.tipo == Passo::Tipo::Desenho) {
            if (observador()) {
                observador()({p.figura, -1, Grandeza::Texto, {}});
                if (p.segunda)
                    observador()({p.segunda, -1, Grandeza::Texto, {}});
            }
            cabem = cabem && p.desenhoCabe();
        }
    }
    return cabem;
}

void EscritaDeResultados::escreve()
{
    for (Passo& p : passos_) {
        switch (p.tipo) {
        case Passo::Tipo::Texto:
            if (auto* grade = dynamic_cast<ui::Grid*>(p.alvo))
                grade->setTextMatrix(p.linha, p.lugar.coluna, p.lugar.texto);
            else if (auto* caixa = dynamic_cast<ui::TextBox*>(p.alvo))
                caixa->setText(p.lugar.texto);
            break;
        case Passo::Tipo::Desenho:
            if (p.desenhaAoGravar)
                p.desenhaNaFigura();
            break;
        case Passo::Tipo::Acao:
            p.faz();
            break;
        }
    }
}

bool EscritaDeResultados::grava(const shared::MessageBox& recusa)
{
    const bool tudoCabe = gasta();
    if (!tudoCabe)
        showRefusal(modulo_, recusa);
    return tudoCabe;
}

bool EscritaDeResultados::gravaSeCouber() { return gasta(); }

bool EscritaDeResultados::gasta()
{
    // Cleared first, so that an exception from a drawing or an action, if caught while the writer
    // lives, does not make its destructor report results left behind.
    pendente_ = false;
    const bool tudoCabe = cabem();
    if (tudoCabe) {
        // Keeping comes before writing: if a step throws, the windows already written to stay
        // loaded.
        for (auto& j : janelas_)
            j->mantem();
        escreve();
    }
    solta();
    return tudoCabe;
}

void EscritaDeResultados::solta()
{
    // Steps go first, as they hold raw pointers to controls of windows that may be unloaded next.
    passos_.clear();
    // The windows loaded for the measure alone go again (before the message), the last first.
    while (!janelas_.empty())
        janelas_.pop_back();
}

} // namespace zirta::app
