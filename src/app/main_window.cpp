/*
 * Builds the main window in code and runs the module's screens inside one MDI area. The
 * constructor lays out the command bar, title strip, screen area and status bar. After that main
 * calls FormCreate and shows the window, and the first show event opens the database and fills in
 * the client's texts. The generator screen opens through ABRE, which first asks the screens
 * already there to close; the log report and the parameter forms do not pass through it. PCenter
 * covers the empty area and is shown whenever no subwindow is visible.
 */
#include "app/main_window.h"

#include "app/marquee_label.h"
#include "app/wait_form.h"
#include "core/app_exception.h"
#include "core/data/design_flags.h"
#include "core/dm.h"
#include "core/helpers.h"
#include "core/messages.h"
#include "core/session_handoff.h"
#include "core/startup.h"
#include "engine/generator_screen.h"
#include "engine/log/log_file.h"
#include "engine/log/rel_log.h"
#include "params/management_units_form.h"
#include "params/judgement_form.h"
#include "params/retention_form.h"
#include "telemetry/show_hook.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace zumar::app {

namespace {

// The object name is what stylesheets and findChild see, so it is kept apart from the visible
// text. Every button made here carries the tag 66; criaTitulo takes it off its own button again.
QToolButton* botao(QWidget* pai, const char* nome, const QString& texto, QStyle::StandardPixmap icone)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setIcon(pai->style()->standardIcon(icone));
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setMinimumWidth(120);
    b->setProperty("tag", 66);
    return b;
}

QLabel* painelStatus(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

// Closes the wait form whatever happens while a screen is built.
struct Espera {
    TfrmAguardeVista forma;
    Espera()
    {
        forma.show();
        // The screen is then built without returning to the event loop, so the wait form gets its
        // chance to paint here.
        QCoreApplication::processEvents();
    }
};

} // namespace

TFrmPrincipalZUMAR::TFrmPrincipalZUMAR(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FrmPrincipalZUMAR"));
    setWindowTitle(QStringLiteral("FrmPrincipalZUMAR"));
    telemetry::instalaGanchoExibicao(*this);

    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("MdiArea"));
    m_area->setBackground(QColor(236, 233, 216));
    // A child of the viewport rather than a subwindow, so it never appears in subWindowList and
    // does not count as an open screen.
    PCenter = new QWidget(m_area->viewport());
    PCenter->setObjectName(QStringLiteral("PCenter"));

    auto* central = new QWidget(this);
    auto* colunas = new QHBoxLayout(central);
    colunas->setContentsMargins(0, 0, 0, 0);
    colunas->addWidget(criaBarraComandos());
    auto* direita = new QVBoxLayout;
    direita->addWidget(criaTitulo());
    direita->addWidget(m_area, 1);
    colunas->addLayout(direita, 1);
    setCentralWidget(central);
    criaBarraStatus();
    // Connected last, because atualizaCentro reads both m_area and PCenter.
    connect(m_area, &QMdiArea::subWindowActivated, this, [this] { atualizaCentro(); });
}

TFrmPrincipalZUMAR::~TFrmPrincipalZUMAR()
{
    // Subwindows destroyed with the area can still emit subWindowActivated, which would run
    // atualizaCentro on an object whose own part is already gone.
    disconnect(m_area, nullptr, this, nullptr);   // the children go after this object's part
}

QWidget* TFrmPrincipalZUMAR::criaBarraComandos()
{
    auto* barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("RzGroupBar1"));
    auto* layout = new QVBoxLayout(barra);

    auto* geracao = new QGroupBox(QStringLiteral("Geração"), barra);
    geracao->setObjectName(QStringLiteral("RzGroup1"));
    auto* g = new QVBoxLayout(geracao);
    auto* gerador = botao(geracao, "SpeedButton3", QStringLiteral("Gerador XML"), QStyle::SP_FileDialogDetailedView);
    auto* log = botao(geracao, "SpeedButton7", QStringLiteral("Log de Erros"), QStyle::SP_FileDialogContentsView);
    g->addWidget(gerador);
    g->addWidget(log);

    auto* parametros = new QGroupBox(QStringLiteral("Parâmetros"), barra);
    parametros->setObjectName(QStringLiteral("RzGroup2"));
    auto* p = new QVBoxLayout(parametros);
    auto* unidade = botao(parametros, "SpeedButton11", QStringLiteral("Unidade Gestora"), QStyle::SP_DirHomeIcon);
    auto* retencao = botao(parametros, "btntiporetencao", QStringLiteral("Tipo Retenção"), QStyle::SP_FileDialogListView);
    auto* julgamento = botao(parametros, "btnJulgamento_Contas", QStringLiteral("Julgamento Contas"), QStyle::SP_DialogApplyButton);
    p->addWidget(unidade);
    p->addWidget(retencao);
    p->addWidget(julgamento);

    layout->addWidget(geracao);
    layout->addWidget(parametros);
    layout->addStretch();

    connect(gerador, &QToolButton::clicked, this, &TFrmPrincipalZUMAR::SpeedButton3Click);
    connect(log, &QToolButton::clicked, this, &TFrmPrincipalZUMAR::SpeedButton7Click);
    connect(unidade, &QToolButton::clicked, this, &TFrmPrincipalZUMAR::SpeedButton11Click);
    connect(retencao, &QToolButton::clicked, this, &TFrmPrincipalZUMAR::btntiporetencaoClick);
    connect(julgamento, &QToolButton::clicked, this, &TFrmPrincipalZUMAR::btnJulgamento_ContasClick);
    return barra;
}

QWidget* TFrmPrincipalZUMAR::criaTitulo()
{
    auto* faixa = new QWidget(this);
    faixa->setObjectName(QStringLiteral("PTitulo"));
    auto* layout = new QHBoxLayout(faixa);
    lblAno = new QLabel(QStringLiteral("SIAP 2022"), faixa);
    lblAno->setObjectName(QStringLiteral("lblAno"));
    QFont grande = lblAno->font();
    grande.setPointSize(grande.pointSize() + 8);
    grande.setBold(true);
    lblAno->setFont(grande);
    auto* sair = botao(faixa, "SpeedButton1", QStringLiteral("Sair"), QStyle::SP_DialogCloseButton);
    // An invalid QVariant removes a dynamic property, so this button ends up with no tag at all.
    sair->setProperty("tag", QVariant());
    layout->addWidget(lblAno);
    layout->addStretch();
    layout->addWidget(sair);
    connect(sair, &QToolButton::clicked, this, &TFrmPrincipalZUMAR::SpeedButton1Click);
    return faixa;
}

void TFrmPrincipalZUMAR::criaBarraStatus()
{
    QStatusBar* barra = statusBar();
    barra->setObjectName(QStringLiteral("RzStatusBar1"));
    VRS = painelStatus(barra, "VRS");
    Exerc = painelStatus(barra, "Exerc");
    RzMarqueeStatus1 = new MarqueeLabel(QStringLiteral("Tribunal de Contas do Estado de Taumira"), 50, barra);
    RzMarqueeStatus1->setObjectName(QStringLiteral("RzMarqueeStatus1"));
    Scliente = painelStatus(barra, "Scliente");
    barra->addWidget(VRS);
    barra->addWidget(Exerc);
    barra->addWidget(RzMarqueeStatus1, 1);
    barra->addWidget(Scliente);
}

// Answers false, with termination requested, when the module is not released. main does not look
// at the result: it asks terminoSolicitado before entering the event loop. The database is not
// needed yet; FormShow opens it.
bool TFrmPrincipalZUMAR::FormCreate()
{
    if (!TfrmQTSModulo().MODULO_LIBERADO()) {
        solicitaTermino();
        return false;
    }
    // The program's own file stands for the host suite's executable of this module.
    const QFileInfo programa(QCoreApplication::applicationFilePath());
    // Without the file there is no date to show, and the title set by the constructor stays.
    if (programa.exists())
        setWindowTitle(QStringLiteral("KRDO 8.0 - MÓDULO ZUM/AR - Atualizado dia ")
                       + programa.lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" - Versão: ")
                       + versaoExe());
    VRS->setText(QStringLiteral("Vrs: ") + versaoExe());
    // Appends to whichever title stands by now, so it has to follow the assignment above.
    if (DesignFlags::current().design)
        setWindowTitle(windowTitle() + QStringLiteral(" (Debug)"));
    return true;
}

void TFrmPrincipalZUMAR::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_mostrado)
        return;
    // Set before FormShow runs, because its message box spins an event loop of its own and another
    // show event could arrive meanwhile. It also means that a FormShow that throws is not tried
    // again at the next show.
    m_mostrado = true;
    try {
        FormShow();
    } catch (const std::exception& e) {
        AppException(e);   // no exception crosses the event loop
    }
}

// Only a failure to open the connection is answered here, with a message and a request to
// terminate. Errors from the query travel up to showEvent, which reports them.
void TFrmPrincipalZUMAR::FormShow()
{
    try {
        DM->Conexao.open();
    } catch (const Error&) {
        caixaMensagem(QStringLiteral("Erro"), QStringLiteral("Erro ao Conectar com a Base de Dados!\rO Módulo será Finalizado!!"),
                      MsgTipo::Erro);
        solicitaTermino();
    }
    DM->CdsAux.open(QStringLiteral("select clnt1,mexer from cadcli"));
    Exerc->setText(QStringLiteral("Ex: ") + DM->CdsAux.text(QStringLiteral("MEXER")));
    Scliente->setText(DM->CdsAux.text(QStringLiteral("CLNT1")));
    // Replaces the constructor's fixed text: with MEXER at 2026 the title reads "SIAP 2026" and
    // the status panel "Ex: 2026".
    lblAno->setText(QStringLiteral("SIAP ") + DM->CdsAux.text(QStringLiteral("MEXER")));
}

QWidget* TFrmPrincipalZUMAR::filhaAtiva() const
{
    const QMdiSubWindow* sub = m_area->activeSubWindow();
    // The area may have subwindows and none of them active, for instance while another window has
    // the focus. The last one in the list then stands in.
    if (!sub && !m_area->subWindowList().isEmpty())
        sub = m_area->subWindowList().constLast();
    // A closed subwindow stays in the list until its deferred deletion runs, so a hidden one
    // counts as no screen.
    return sub && sub->isVisible() ? sub->widget() : nullptr;
}

// Closing is a request: a subwindow first closes the screen inside it, and that screen may refuse.
// One that refuses stays visible and is left alone, and PCenter stays hidden behind it. The loop
// walks a copy of the list, so windows leaving the area do not disturb it.
void TFrmPrincipalZUMAR::fechaFilha()
{
    for (QMdiSubWindow* sub : m_area->subWindowList()) {
        sub->close();
        // a generator screen with a run on the stack closes once the run returns
        if (!sub->isVisible())
            sub->deleteLater();
    }
    atualizaCentro();
}

// Goes by visibility and not by an empty list, because closed subwindows linger there until they
// are deleted.
void TFrmPrincipalZUMAR::atualizaCentro()
{
    bool temFilha = false;
    for (const QMdiSubWindow* sub : m_area->subWindowList())
        temFilha = temFilha || sub->isVisible();
    PCenter->setVisible(!temFilha);
}

// Takes a factory and not a finished widget, so that the wait form is up and the old screens are
// closed before the new one is constructed. The area's subwindow becomes the owner of what the
// factory returns.
void TFrmPrincipalZUMAR::ABRE(const std::function<QWidget*()>& cria)
{
    Espera espera;
    fechaFilha();
    setUpdatesEnabled(false);
    // Turns painting back on even when the factory throws. Declared after espera, it is destroyed
    // first, so the window can repaint before the wait form goes away.
    struct Libera {
        QWidget* janela;
        ~Libera() { janela->setUpdatesEnabled(true); }
    } libera{this};
    QWidget* tela = cria();
    tela->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = m_area->addSubWindow(tela);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Hidden by hand: until showMaximized the new subwindow is not visible, and atualizaCentro
    // would not count it.
    PCenter->hide();
    sub->showMaximized();
}

void TFrmPrincipalZUMAR::SpeedButton3Click()
{
    ABRE([] { return new engine::TFrmGerador; });
}

void TFrmPrincipalZUMAR::SpeedButton7Click()
{
    const QString caminho = errorlog::getCaminhoLogXML();
    if (!QFile::exists(caminho)) {
        caixaMensagem(QStringLiteral("Atenção"), QStringLiteral("Não há registros de Log!"), MsgTipo::Informacao);
        return;
    }
    // The report reads the shared CdsLog, so the file has to be loaded into it first.
    errorlog::carregaLog(DM->CdsLog, caminho);
    errorlog::RelLog(DM->CdsLog, errorlog::Detalhe::UmaLinha).imprime();
}

void TFrmPrincipalZUMAR::SpeedButton11Click()
{
    params::abreUnidadeGestora(this);
}

void TFrmPrincipalZUMAR::btntiporetencaoClick()
{
    params::abreTipoRetencao(this);
}

void TFrmPrincipalZUMAR::btnJulgamento_ContasClick()
{
    params::abreJulgamentoContas(this);
}

// With a screen open, a click only closes that screen; the question about leaving comes at a click
// with none open. While a generator screen refuses to close because of its run, each click just
// asks it again, so the program cannot be left from here in mid-run.
void TFrmPrincipalZUMAR::SpeedButton1Click()
{
    if (filhaAtiva()) {
        fechaFilha();
        return;
    }
    if (caixaMensagem(QStringLiteral("Atenção"), QStringLiteral("Deseja Finalizar o Módulo ZUM/AR?"), MsgTipo::Personalizado,
                      Botao::Sim | Botao::Nao)
        == Botao::Sim)
        QCoreApplication::quit();
}

} // namespace zumar::app
